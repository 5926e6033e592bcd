/*
 * BuilderModel holds the project being edited together with the state of the builder window: the
 * folder lists, the selected panorama and sound rows, the text and yaw boxes, the pitch and
 * compass sliders, and options that belong to the builder rather than the project. Project setters
 * compare with the stored value first and call changed() only when something really differs, then
 * usually play a cue through play(), which honours the mute switch. show_row copies the selected
 * panorama into the boxes and sliders, and apply_text and the slider moves write them back. The
 * folder lists are rebuilt whenever a folder or the panorama check changes.
 */
#include "builder/editing/builder_model.h"

#include <algorithm>

#include "assets/resource_names.h"
#include "builder/editing/folder_lists.h"
#include "builder/editing/texts.h"
#include "project/number_format.h"

namespace tour::builder {

namespace fs = std::filesystem;
using project::PanoramaItem;
using project::TourProject;

namespace {

// Slider steps are tens of degrees: pitch runs from -70 to 70, compass from -170 to 170.
constexpr int kPitchRange = 7;
constexpr int kCompassRange = 17;

// "\r\n" as the text box shows line breaks.
std::string with_lf_breaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the CR of each CR LF pair, so "a\r\nb" becomes "a\nb"; a lone CR is kept.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

// The number after a label, with the blank a number is shown with.
std::string count_label(std::string_view label, int count) {
    return std::string(label) + " " + std::to_string(count);
}

// Pads one digit to two: 7 gives "07" and 0 gives "00"; 12 stays "12".
std::string two_digits(int n) {
    std::string digits = std::to_string(n);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return digits;
}

}  // namespace

BuilderModel::BuilderModel(SoundOutput& sounds, BuilderSetup setup) : sounds_(sounds), setup_(std::move(setup)) {
    // One start folder feeds all the folder lists before the recent projects are loaded.
    set_folders(setup_.start_folder);
    recent_ = project::RecentProjects::load(setup_.recent_file);
}

// ---- The project ---------------------------------------------------------

TourProject& BuilderModel::edit_project() {
    // Marks the project changed before handing out the reference, since edits made through it
    // cannot be seen here.
    changed();
    return project_;
}

fs::path BuilderModel::project_folder() const {
    // With no project folder yet, the start folder stands in.
    return projectFolder_.empty() ? setup_.start_folder : projectFolder_;
}

std::string BuilderModel::caption() const {
    if (projectFile_.empty()) return std::string(texts::kProgramCaption);
    return std::string(texts::kProjectCaption) + projectFile_.string();
}

// ---- Folder lists --------------------------------------------------------

void BuilderModel::set_folders(const fs::path& folder) {
    // The JPEG, sound and browse folders all get the same normalised absolute path.
    const fs::path absolute = fs::absolute(folder).lexically_normal();
    jpegFolder_ = soundFolder_ = browseFolder_ = absolute;
    reload_folder_lists();
}

void BuilderModel::choose_jpeg_folder(const fs::path& folder) {
    jpegFolder_ = fs::absolute(folder).lexically_normal();
    // With the panorama check on, the JPEG list is filtered by list_jpeg_files.
    jpegFiles_ = list_jpeg_files(jpegFolder_, panoramaCheck_);
    play(Cue::Tick);
}

void BuilderModel::choose_sound_folder(const fs::path& folder) {
    soundFolder_ = fs::absolute(folder).lexically_normal();
    soundFiles_ = list_sound_files(soundFolder_);
    play(Cue::Tick);
}

void BuilderModel::reload_folder_lists() {
    jpegFiles_ = list_jpeg_files(jpegFolder_, panoramaCheck_);
    soundFiles_ = list_sound_files(soundFolder_);
}

void BuilderModel::set_panorama_check(bool on) {
    panoramaCheck_ = on;
    jpegFiles_ = list_jpeg_files(jpegFolder_, panoramaCheck_);
    play(Cue::Tick);
}

std::string BuilderModel::path_in(const fs::path& folder, std::string_view name) const {
    return (folder / name).lexically_normal().string();
}

// ---- Lists of the project ------------------------------------------------

std::vector<std::string> BuilderModel::panorama_names() const {
    std::vector<std::string> names;
    for (const auto& row : project_.panoramas()) names.emplace_back(project::display_name(row.panoramaFile));
    return names;
}

std::vector<std::string> BuilderModel::sound_names() const {
    std::vector<std::string> names;
    for (const auto& row : project_.panoramas()) names.emplace_back(project::sound_list_name(row.soundFile));
    return names;
}

std::vector<std::string> BuilderModel::background_names() const {
    std::vector<std::string> names;
    for (const auto& path : project_.backgroundSounds()) names.emplace_back(project::display_name(path));
    return names;
}

std::string BuilderModel::panorama_count_label() const { return count_label("Pano = ", project_.panoramaCount()); }
std::string BuilderModel::sound_count_label() const { return count_label("Sound = ", project_.soundCount); }

std::string BuilderModel::delete_panorama_caption() const { return "&Delete Pano[" + two_digits(selected_) + "]"; }
std::string BuilderModel::delete_sound_caption() const { return "&Delete Sound[" + two_digits(selectedSound_) + "]"; }

// ---- Selection, boxes and sliders ----------------------------------------

PanoramaItem* BuilderModel::selected_row() {
    // Rows count from one; 0 or any number past the count gives nullptr.
    return selected_ >= 1 && selected_ <= project_.panoramaCount() ? &project_.panorama(selected_) : nullptr;
}

void BuilderModel::show_row(int n, Messages& out) {
    // The sound row follows the panorama row.
    selected_ = selectedSound_ = n;
    const PanoramaItem* row = selected_row();
    // A missing row empties the boxes, zeroes the sliders and both selections, and drops the
    // preview.
    if (!row) {
        selected_ = selectedSound_ = 0;
        textBox_.clear();
        yawBox_.clear();
        pitchSlider_ = compassSlider_ = 0;
        preview_ = {};
        return;
    }
    // The preview is reloaded only for a different file; panorama_test is expected to set preview_
    // when it loads the file.
    if (preview_.file != row->panoramaFile.str()) {
        panorama_test(row->panoramaFile.str(), out);
        // A missing file: no picture rather than another panorama's.
        if (preview_.file != row->panoramaFile.str()) preview_ = {};
    }
    textBox_ = with_lf_breaks(row->infoText);
    yawBox_ = std::to_string(row->initialYaw);
    // Tenths rounded half to even, then clamped: pitch 25 gives 2, 35 gives 4, 100 gives 10 and is
    // clamped to 7.
    pitchSlider_ = std::clamp(round_half_even(row->pitch / 10.0), -kPitchRange, kPitchRange);
    compassSlider_ = std::clamp(round_half_even(row->compass / 10.0), -kCompassRange, kCompassRange);
}

Messages BuilderModel::select_panorama(int n) {
    Messages out;
    show_row(n, out);
    play(Cue::Tick2);
    return out;
}

void BuilderModel::refresh_selection() {
    // Rereads the current row after outside changes, drops its messages and plays no cue.
    Messages ignored;
    show_row(selected_, ignored);
}

void BuilderModel::select_sound_row(int n) {
    // Out-of-range numbers select nothing (0).
    selectedSound_ = n >= 1 && n <= project_.panoramaCount() ? n : 0;
}

void BuilderModel::select_background(int n) {
    selectedBackground_ = n >= 1 && n <= project_.backgroundSoundCount() ? n : 0;
}

void BuilderModel::apply_text() {
    PanoramaItem* row = selected_row();
    if (!row) return;
    row->infoText.set(textBox_);
    // The yaw box is read back as a number through read_int.
    row->initialYaw = project::read_int(yawBox_);
    // Counts as a change even when the boxes still hold the row's values.
    changed();
    play(Cue::Mouse);
}

int BuilderModel::move_pitch_slider(int position) {
    PanoramaItem* row = selected_row();
    // With no row the slider snaps to 0; position 3 sets pitch 30, and only a different value
    // marks a change.
    pitchSlider_ = row ? std::clamp(position, -kPitchRange, kPitchRange) : 0;
    if (row && row->pitch != 10.0f * pitchSlider_) {
        row->pitch = 10.0f * pitchSlider_;
        changed();
    }
    return pitchSlider_;
}

int BuilderModel::move_compass_slider(int position) {
    PanoramaItem* row = selected_row();
    compassSlider_ = row ? std::clamp(position, -kCompassRange, kCompassRange) : 0;
    // Position -20 is clamped to -17 and stores compass -170.
    if (row && row->compass != 10 * compassSlider_) {
        row->compass = 10 * compassSlider_;
        changed();
    }
    return compassSlider_;
}

// ---- Options of the project ----------------------------------------------

void BuilderModel::set_option(OptionList list, int item) {
    // Nothing happens when the item is already chosen or set_option_item refuses it.
    if (option_item(project_, list) == item || !set_option_item(project_, list, item)) return;
    changed();
    play(Cue::Combo);
}

void BuilderModel::set_radio_option(const RadioOption& option, int item) {
    // Items outside the option's list and the current value are both ignored.
    if (item < 0 || item >= static_cast<int>(option.items.size()) || project_.*option.field == item) return;
    project_.*option.field = item;
    changed();
    play(Cue::Tick);
}

void BuilderModel::set_check_option(const CheckOption& option, bool on) { set_flag(option.field, on); }

void BuilderModel::set_flag(std::int32_t TourProject::*field, bool on) {
    // Flags are stored as 0 or 1, but any nonzero value reads as on.
    if ((project_.*field != 0) == on) return;
    project_.*field = on ? 1 : 0;
    changed();
    play(Cue::Tick);
}

bool BuilderModel::set_first_name(std::string_view text) {
    // Equal text returns true with no change; false means the field refused the text.
    if (project_.firstName == text) return true;
    if (!project_.firstName.set(text)) return false;
    changed();
    return true;
}

bool BuilderModel::set_second_name(std::string_view text) {
    if (project_.secondName == text) return true;
    if (!project_.secondName.set(text)) return false;
    changed();
    return true;
}

bool BuilderModel::set_tour_title(std::string_view text) {
    if (project_.tourTitle == text) return true;
    if (!project_.tourTitle.set(text)) return false;
    changed();
    return true;
}

int BuilderModel::skin_index() const {
    // A custom skin gives -1; a skin name that matches no listed skin gives 0.
    if (!project_.customSkinFile.empty()) return -1;
    for (int n = 0; n < assets::kSkinCount; ++n)
        if (assets::same_resource_name(assets::skin_list_name(n), project_.skinName)) return n;
    return 0;
}

void BuilderModel::choose_skin(int n) {
    // A listed skin replaces any custom skin file.
    if (n < 0 || n >= assets::kSkinCount || n == skin_index()) return;
    project_.skinName.set(assets::skin_list_name(n));
    project_.customSkinFile.clear();
    changed();
    play(Cue::Combo);
}

void BuilderModel::set_custom_skin(const fs::path& file) {
    project_.customSkinFile.set(file.string());
    changed();
    play(Cue::Tick);
}

void BuilderModel::clear_custom_skin() {
    // Clearing an empty custom skin marks no change.
    if (project_.customSkinFile.empty()) return;
    project_.customSkinFile.clear();
    changed();
}

void BuilderModel::set_custom_icon(const fs::path& file) {
    project_.customIconFile.set(file.string());
    changed();
    play(Cue::Tick);
}

void BuilderModel::set_panoramas_external(bool on) { set_flag(&TourProject::panoramasExternal, on); }

// ---- The builder's own options -------------------------------------------

void BuilderModel::set_sound_mode(int mode) {
    // Modes outside 0 to 2 are clamped, for example 5 becomes 2.
    soundMode_ = std::clamp(mode, 0, 2);
    play(Cue::Tick);
}

void BuilderModel::set_about_disabled(bool on) {
    aboutDisabled_ = on;
    play(Cue::Tick);
}

void BuilderModel::set_tooltips(bool on) {
    tooltips_ = on;
    play(Cue::Tick);
}

void BuilderModel::set_sounds_muted(bool muted) {
    soundsMuted_ = muted;
    play(Cue::Combo);  // heard only when the sounds were switched on
}

void BuilderModel::play(Cue cue) {
    // Every cue goes through here, so muting silences all of them.
    if (!soundsMuted_) sounds_.play(cue);
}

}  // namespace tour::builder
