#include "builder/editing/builder_model.h"

#include <algorithm>
#include <ctime>

#include "assets/resource_names.h"
#include "builder/editing/folder_lists.h"
#include "builder/editing/texts.h"
#include "platform/rename_file.h"
#include "project/number_format.h"
#include "project/project_file.h"

namespace tour::builder {

namespace fs = std::filesystem;
using project::PanoramaItem;
using project::PathMode;
using project::TourProject;

namespace {

constexpr int kPitchRange = 7;
constexpr int kCompassRange = 17;
constexpr int kMaxExitDelayMs = 2500;

// "\r\n" as the text box shows line breaks.
std::string with_lf_breaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

// The number after a label, with the blank a number is shown with.
std::string count_label(std::string_view label, int count) {
    return std::string(label) + " " + std::to_string(count);
}

std::string two_digits(int n) {
    std::string digits = std::to_string(n);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return digits;
}

Message warning(std::string text) { return {MessageIcon::Warning, std::move(text), std::string(texts::kWarning)}; }
Message error(std::string text) { return {MessageIcon::Error, std::move(text), std::string(texts::kError)}; }

// A custom skin is kept when it decodes to at least 100 x 100 pixels.
bool usable_custom_skin(const fs::path& file) {
    auto size = picture_file_size(file);
    return size && size->width >= 100 && size->height >= 100;
}

}  // namespace

BuilderModel::BuilderModel(SoundOutput& sounds, BuilderSetup setup) : sounds_(sounds), setup_(std::move(setup)) {
    set_folders(setup_.start_folder);
    recent_ = project::RecentProjects::load(setup_.recent_file);
}

// ---- The project ---------------------------------------------------------

TourProject& BuilderModel::edit_project() {
    changed();
    return project_;
}

fs::path BuilderModel::project_folder() const {
    return projectFolder_.empty() ? setup_.start_folder : projectFolder_;
}

std::string BuilderModel::caption() const {
    if (projectFile_.empty()) return std::string(texts::kProgramCaption);
    return std::string(texts::kProjectCaption) + projectFile_.string();
}

// ---- Folder lists --------------------------------------------------------

void BuilderModel::set_folders(const fs::path& folder) {
    const fs::path absolute = fs::absolute(folder).lexically_normal();
    jpegFolder_ = soundFolder_ = browseFolder_ = absolute;
    reload_folder_lists();
}

void BuilderModel::choose_jpeg_folder(const fs::path& folder) {
    jpegFolder_ = fs::absolute(folder).lexically_normal();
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
    return selected_ >= 1 && selected_ <= project_.panoramaCount() ? &project_.panorama(selected_) : nullptr;
}

void BuilderModel::show_row(int n, Messages& out) {
    selected_ = selectedSound_ = n;
    const PanoramaItem* row = selected_row();
    if (!row) {
        selected_ = selectedSound_ = 0;
        textBox_.clear();
        yawBox_.clear();
        pitchSlider_ = compassSlider_ = 0;
        preview_ = {};
        return;
    }
    if (preview_.file != row->panoramaFile.str()) {
        panorama_test(row->panoramaFile.str(), out);
        // A missing file: no picture rather than another panorama's.
        if (preview_.file != row->panoramaFile.str()) preview_ = {};
    }
    textBox_ = with_lf_breaks(row->infoText);
    yawBox_ = std::to_string(row->initialYaw);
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
    Messages ignored;
    show_row(selected_, ignored);
}

void BuilderModel::select_sound_row(int n) {
    selectedSound_ = n >= 1 && n <= project_.panoramaCount() ? n : 0;
}

void BuilderModel::select_background(int n) {
    selectedBackground_ = n >= 1 && n <= project_.backgroundSoundCount() ? n : 0;
}

void BuilderModel::apply_text() {
    PanoramaItem* row = selected_row();
    if (!row) return;
    row->infoText.set(textBox_);
    row->initialYaw = project::read_int(yawBox_);
    changed();
    play(Cue::Mouse);
}

int BuilderModel::move_pitch_slider(int position) {
    PanoramaItem* row = selected_row();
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
    if (row && row->compass != 10 * compassSlider_) {
        row->compass = 10 * compassSlider_;
        changed();
    }
    return compassSlider_;
}

// ---- Panorama commands ---------------------------------------------------

bool BuilderModel::panorama_test(const fs::path& file, Messages& out) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || !is_jpeg_name(file.filename().string())) return false;
    auto size = picture_file_size(file);
    if (!size) {
        // A file that does not decode is no panorama either.
        out.push_back(warning(std::string(texts::kNotPanorama) + file.string()));
        return false;
    }
    preview_ = {file.string(), size->width, size->height};
    if (size->width < 2LL * size->height) {
        out.push_back(warning(std::string(texts::kNotPanorama) + file.string()));
        return false;
    }
    return true;
}

bool BuilderModel::add_one_panorama(std::string_view name, Messages& out) {
    const std::string path = path_in(jpegFolder_, name);
    if (!panorama_test(path, out)) return true;
    if (project_.panoramaCount() >= project::kMaxPanoramas) return false;
    if (project_.add_panorama(path)) changed();
    return true;
}

void BuilderModel::finish_adding(int added) {
    textBox_.clear();
    if (added > 0) {
        // The last panorama added is the one the preview shows: select it,
        // so that the preview and the selection agree.
        Messages ignored;
        show_row(project_.panoramaCount(), ignored);
    }
    play(Cue::Mouse);
}

Messages BuilderModel::add_panoramas(std::span<const std::string> names) {
    Messages out;
    const int before = project_.panoramaCount();
    for (const auto& name : names)
        if (!add_one_panorama(name, out)) break;
    finish_adding(project_.panoramaCount() - before);
    return out;
}

Messages BuilderModel::add_all_panoramas() {
    const std::vector<std::string> names = jpegFiles_;
    return add_panoramas(names);
}

Messages BuilderModel::add_dropped_files(std::span<const fs::path> files) {
    Messages out;
    const int before = project_.panoramaCount();
    for (const auto& file : files) {
        const std::string path = fs::absolute(file).lexically_normal().string();
        if (!panorama_test(path, out)) continue;
        if (project_.panoramaCount() >= project::kMaxPanoramas) break;
        if (project_.add_panorama(path)) changed();
    }
    finish_adding(project_.panoramaCount() - before);
    return out;
}

Messages BuilderModel::change_panorama(std::span<const std::string> selected_names) {
    Messages out;
    PanoramaItem* row = selected_row();
    if (!row || selected_names.size() != 1) return out;
    const std::string path = path_in(jpegFolder_, selected_names[0]);
    if (!panorama_test(path, out)) return out;
    if (row->panoramaFile != path && project_.contains_panorama(path)) return out;
    row->panoramaFile.set(path);
    row->soundFile.set(project::kNoSound);
    row->infoText.clear();
    row->videoFile.clear();
    row->initialYaw = 0;
    changed();
    show_row(selected_, out);
    play(Cue::Mouse);
    return out;
}

Messages BuilderModel::insert_panorama(std::span<const std::string> selected_names) {
    Messages out;
    const int n = selected_;
    if (!selected_row() || selected_names.size() != 1) return out;
    // A full project takes no further panorama, as with "Add".
    if (project_.panoramaCount() >= project::kMaxPanoramas) return out;
    const std::string path = path_in(jpegFolder_, selected_names[0]);
    if (!panorama_test(path, out) || project_.contains_panorama(path)) return out;
    if (!project_.insert_panorama(n, path)) return out;
    project::renumber_targets_after_insert(project_, n);
    changed();
    show_row(n, out);
    play(Cue::Delete);
    return out;
}

void BuilderModel::delete_panorama() {
    const int n = selected_;
    if (!selected_row()) return;
    project::renumber_targets_after_delete(project_, n);
    const std::string deleted = project_.panorama(n).panoramaFile;
    project_.delete_panorama(n);
    if (preview_.file == deleted) preview_ = {};
    sounds_.stop_all();
    changed();
    Messages ignored;
    show_row(std::min(n, project_.panoramaCount()), ignored);
    play(Cue::Delete);
}

Messages BuilderModel::rename_panorama(std::string_view new_name) {
    Messages out;
    PanoramaItem* row = selected_row();
    const std::string_view name = project::trim_text(new_name);
    if (!row || name.empty()) return out;
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos || name == "." ||
        name == "..") {
        out.push_back(error(std::string(texts::kRenameFolder)));
        return out;
    }
    const fs::path old_path = project::native_path(row->panoramaFile, project_folder());
    fs::path new_path = old_path.parent_path() / std::string(name);
    new_path += old_path.extension();
    if (new_path == old_path) return out;
    if (std::error_code ec = platform::rename_without_replacing(old_path, new_path)) {
        if (ec == std::errc::file_exists)
            out.push_back(error(std::string(texts::kRenameExists) + new_path.string()));
        else
            out.push_back(error(std::string(texts::kRenameFailed) + old_path.string() + "\r\n" + ec.message()));
        return out;
    }
    if (!row->panoramaFile.set(new_path.string())) return out;
    if (preview_.file == old_path.string()) preview_.file = new_path.string();
    changed();
    reload_folder_lists();
    play(Cue::Delete);
    return out;
}

// ---- Sounds --------------------------------------------------------------

void BuilderModel::add_sound(std::string_view name) {
    if (name.empty()) return;
    const std::string path = path_in(soundFolder_, name);
    if (ends_with_nocase(name, ".wav")) {
        if (selectedSound_ < 1 || selectedSound_ > project_.panoramaCount()) return;
        project_.panorama(selectedSound_).soundFile.set(path);
    } else if (!project_.add_background_sound(path)) {
        return;
    }
    changed();
    play(Cue::Mouse);
}

void BuilderModel::delete_sound() {
    if (selectedSound_ < 1 || selectedSound_ > project_.panoramaCount()) return;
    project_.panorama(selectedSound_).soundFile.set(project::kNoSound);
    changed();
    play(Cue::Delete);
}

void BuilderModel::delete_background_sound() {
    if (!project_.delete_background_sound(selectedBackground_)) return;
    selectedBackground_ = std::min(selectedBackground_, project_.backgroundSoundCount());
    changed();
    play(Cue::Delete);
}

// ---- Options of the project ----------------------------------------------

void BuilderModel::set_option(OptionList list, int item) {
    if (option_item(project_, list) == item || !set_option_item(project_, list, item)) return;
    changed();
    play(Cue::Combo);
}

void BuilderModel::set_radio_option(const RadioOption& option, int item) {
    if (item < 0 || item >= static_cast<int>(option.items.size()) || project_.*option.field == item) return;
    project_.*option.field = item;
    changed();
    play(Cue::Tick);
}

void BuilderModel::set_check_option(const CheckOption& option, bool on) { set_flag(option.field, on); }

void BuilderModel::set_flag(std::int32_t TourProject::*field, bool on) {
    if ((project_.*field != 0) == on) return;
    project_.*field = on ? 1 : 0;
    changed();
    play(Cue::Tick);
}

bool BuilderModel::set_first_name(std::string_view text) {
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
    if (!project_.customSkinFile.empty()) return -1;
    for (int n = 0; n < assets::kSkinCount; ++n)
        if (assets::same_resource_name(assets::skin_list_name(n), project_.skinName)) return n;
    return 0;
}

void BuilderModel::choose_skin(int n) {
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
    if (!soundsMuted_) sounds_.play(cue);
}

// ---- Clicks on the preview -----------------------------------------------

void BuilderModel::set_object_on(bool on) {
    objectOn_ = on;
    if (on) movieOn_ = false;
}

void BuilderModel::set_movie_on(bool on) {
    movieOn_ = on;
    if (on) objectOn_ = false;
}

void BuilderModel::preview_left_click(int x, int /*y*/) {
    if (objectOn_ || movieOn_) return;
    yawBox_ = std::to_string(yaw_of_column(x, kPreviewWidth));
    play(Cue::Mouse);
}

std::optional<HotSpotPlacement> BuilderModel::hot_spot_click(int x, int y) const {
    if (selected_ < 1 || selected_ > project_.panoramaCount()) return std::nullopt;
    const PanoramaItem& row = project_.panorama(selected_);
    // The click is measured on the picture the preview shows: it has to be
    // the selected panorama.
    if (preview_.file != row.panoramaFile.str()) return std::nullopt;
    const project::PlacedPoint at = preview_to_image(x, y, preview_.width, preview_.height);
    if (!project::hot_spot_position_allowed(project_, at, preview_.width, preview_.height)) return std::nullopt;
    if (!project::far_enough(at, project::hot_spot_points(row, preview_.height))) return std::nullopt;
    return HotSpotPlacement{selected_, at, preview_.width, preview_.height};
}

std::optional<PointPlacement> BuilderModel::object_click(int x, int y, Messages& out) const {
    if (selected_ < 1 || selected_ > project_.panoramaCount()) {
        out.push_back(warning(std::string(texts::kChoosePanorama)));
        return std::nullopt;
    }
    const PanoramaItem& row = project_.panorama(selected_);
    if (preview_.file != row.panoramaFile.str() || y < 30 || y > 390 || x < 5 || x > kPreviewWidth)
        return std::nullopt;
    const project::PlacedPoint at = preview_to_image(x, y, preview_.width, preview_.height);
    auto others = project::hot_spot_points(row, preview_.height);
    const auto objects = project::object_points(row);
    others.insert(others.end(), objects.begin(), objects.end());
    if (!project::far_enough(at, others)) return std::nullopt;
    return PointPlacement{at, {x + 5, y + 5}};
}

std::optional<PointPlacement> BuilderModel::movie_click(int x, int y) const {
    if (selected_ < 1 || selected_ > project_.panoramaCount()) return std::nullopt;
    const PanoramaItem& row = project_.panorama(selected_);
    if (preview_.file != row.panoramaFile.str() || y < 30 || y > 390 || x < 1 || x > kPreviewWidth)
        return std::nullopt;
    const project::PlacedPoint at = preview_to_image(x, y, preview_.width, preview_.height);
    if (!project::far_enough(at, project::movie_points(row))) return std::nullopt;
    return PointPlacement{at, {x, y}};
}

void BuilderModel::place_object(int slot, const PointPlacement& p) {
    PanoramaItem* row = selected_row();
    if (!row || slot < 0 || slot >= project::kObjectSlots) return;
    auto& object = row->objects[static_cast<std::size_t>(slot)];
    object.markerX = p.marker.x;
    object.markerY = p.marker.y;
    object.x = p.at.column;
    object.y = p.at.row;
    changed();
}

void BuilderModel::place_movie_point(int slot, const PointPlacement& p) {
    PanoramaItem* row = selected_row();
    if (!row || slot < 0 || slot >= project::kMoviePointSlots) return;
    auto& point = row->moviePoints[static_cast<std::size_t>(slot)];
    point.markerX = p.marker.x;
    point.markerY = p.marker.y;
    point.x = p.at.column;
    point.y = p.at.row;
    changed();
}

// ---- Files ---------------------------------------------------------------

void BuilderModel::clear_project() {
    project_.clear();
    projectFile_.clear();
    projectFolder_.clear();
    Messages ignored;
    show_row(0, ignored);
    selectedBackground_ = 0;
    modified_ = false;
    play(Cue::Delete);
}

std::optional<Message> BuilderModel::save_refusal() const {
    if (project_.panoramaCount() > 0) return std::nullopt;
    return error(std::string(texts::kNoPanoramas));
}

Message BuilderModel::local_save_warning() { return warning(std::string(texts::kLocalSaveWarning)); }

Messages BuilderModel::save(const fs::path& chosen, PathMode mode) {
    play(Cue::Name);
    if (auto refusal = save_refusal()) return {*refusal};
    fs::path file = fs::absolute(chosen);
    if (!file.has_extension()) file += texts::kProjectExtension;
    project_.pathMode = mode;
    const std::string failure = project::ProjectWriter(project_).save(file);
    if (!failure.empty()) return {error(std::string(texts::kSaveFailed) + failure)};
    projectFolder_ = file.parent_path();
    after_read_or_write(file);
    return {};
}

Messages BuilderModel::open(const fs::path& chosen) {
    play(Cue::Name);
    const fs::path file = fs::absolute(chosen).lexically_normal();
    project::ProjectReader reader(file.parent_path());
    reader.acceptCustomSkin = usable_custom_skin;
    TourProject read;
    const project::ReadResult result = reader.read_file(file, read);
    if (!result.ok()) return {error(std::string(texts::kOpenFailed) + result.error)};
    project_ = std::move(read);
    projectFolder_ = file.parent_path();
    set_folders(projectFolder_);
    show_local_folders();
    after_read_or_write(file);
    Messages out;
    if (std::string w = result.warning(); !w.empty()) out.push_back(warning(std::move(w)));
    selectedBackground_ = 0;
    show_row(project_.panoramaCount() > 0 ? 1 : 0, out);
    return out;
}

void BuilderModel::show_local_folders() {
    // A LOCAL project keeps its panoramas in QLF and its sounds in WAV
    // beside the project file: the lists show those folders.
    if (project_.pathMode == PathMode::Full) return;
    std::error_code ec;
    const fs::path panoramas = projectFolder_ / "QLF", sounds = projectFolder_ / "WAV";
    if (fs::is_directory(panoramas, ec)) jpegFolder_ = panoramas;
    if (fs::is_directory(sounds, ec)) soundFolder_ = sounds;
    reload_folder_lists();
}

void BuilderModel::after_read_or_write(const fs::path& file) {
    projectFile_ = file;
    modified_ = false;
    recent_.add(file.string());
    save_recent_list();
}

Messages BuilderModel::open_recent(int index) {
    const auto& paths = recent_.paths();
    if (index < 0 || index >= static_cast<int>(paths.size())) return {};
    const std::string path = paths[static_cast<std::size_t>(index)];
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return open(path);
    // The file is gone: say so, and take it off the list.
    project::RecentProjects kept;
    for (auto it = paths.rbegin(); it != paths.rend(); ++it)
        if (*it != path) kept.add(*it);
    recent_ = kept;
    save_recent_list();
    return {warning(std::string(texts::kRecentMissing) + path)};
}

std::string BuilderModel::save_recent_list() const {
    if (setup_.recent_file.empty()) return {};
    std::error_code ec;
    fs::create_directories(setup_.recent_file.parent_path(), ec);
    return recent_.save(setup_.recent_file);
}

CloseQuestion BuilderModel::close_question() const {
    return modified_ ? CloseQuestion::SaveChanges : CloseQuestion::None;
}

int BuilderModel::exit_delay_ms() const {
    if (soundsMuted_) return 0;
    return std::clamp(sounds_.duration_ms(Cue::Tick), 0, kMaxExitDelayMs);
}

// ---- Compiling -----------------------------------------------------------

fs::path BuilderModel::default_tour_output() const {
    return compiler::default_tour_output(project_folder(), project_.windowSize);
}

compiler::CompileSettings BuilderModel::compile_settings(const fs::path& chosen) const {
    compiler::CompileSettings settings;
    settings.output = compiler::tour_output_name(fs::absolute(chosen), project_.windowSize);
    settings.project_folder = project_folder();
    settings.sound_mode = soundMode_;
    settings.about_disabled = aboutDisabled_;
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &settings.today);
    return settings;
}

}  // namespace tour::builder
