/*
 * Runs the project's file life cycle in the builder model: clearing, saving, opening, the
 * recent-projects list, the close question, the exit delay and the compile settings. Both save and
 * open end in after_read_or_write, which records the file, clears the modified flag and rewrites
 * the recent list. open reads into a separate project and replaces the current one only on
 * success; it then points the folder lists at the project's folder. The recent list is written to
 * the setup's recent file each time it changes.
 */
#include "builder/editing/builder_model.h"

#include <algorithm>
#include <ctime>

#include "builder/editing/folder_lists.h"
#include "builder/editing/texts.h"
#include "project/project_file.h"

namespace tour::builder {

namespace fs = std::filesystem;
using project::PathMode;
using project::TourProject;

namespace {

constexpr int kMaxExitDelayMs = 2500;

// A custom skin is kept when it decodes to at least 100 x 100 pixels.
bool usable_custom_skin(const fs::path& file) {
    auto size = picture_file_size(file);
    return size && size->width >= 100 && size->height >= 100;
}

}  // namespace

void BuilderModel::clear_project() {
    project_.clear();
    projectFile_.clear();
    projectFolder_.clear();
    // Messages from show_row are discarded, so clearing shows no warning.
    Messages ignored;
    show_row(0, ignored);
    selectedBackground_ = 0;
    modified_ = false;
    play(Cue::Delete);
}

std::optional<Message> BuilderModel::save_refusal() const {
    if (project_.panoramaCount() > 0) return std::nullopt;
    return error_message(std::string(texts::kNoPanoramas));
}

Message BuilderModel::local_save_warning() { return warning_message(std::string(texts::kLocalSaveWarning)); }

Messages BuilderModel::save(const fs::path& chosen, PathMode mode) {
    play(Cue::Name);
    // A project with no panoramas is refused before any file is written.
    if (auto refusal = save_refusal()) return {*refusal};
    fs::path file = fs::absolute(chosen);
    // A name with no extension gets the project extension, so "tour" becomes "tour.SPI".
    if (!file.has_extension()) file += texts::kProjectExtension;
    // The path mode is set on the project itself, so it stays even when the write then fails.
    project_.pathMode = mode;
    const std::string failure = project::ProjectWriter(project_).save(file);
    // A non-empty string from the writer is the failure reason; the project file, its folder and
    // the modified flag then stay as they were.
    if (!failure.empty()) return {error_message(std::string(texts::kSaveFailed) + failure)};
    projectFolder_ = file.parent_path();
    after_read_or_write(file);
    return {};
}

Messages BuilderModel::open(const fs::path& chosen) {
    play(Cue::Name);
    // The path is made absolute and normalized before its parent folder is handed to the reader.
    const fs::path file = fs::absolute(chosen).lexically_normal();
    project::ProjectReader reader(file.parent_path());
    reader.acceptCustomSkin = usable_custom_skin;
    TourProject read;
    const project::ReadResult result = reader.read_file(file, read);
    // On failure, the current project and its modified flag stay, and only the error is returned.
    if (!result.ok()) return {error_message(std::string(texts::kOpenFailed) + result.error)};
    project_ = std::move(read);
    projectFolder_ = file.parent_path();
    set_folders(projectFolder_);
    show_local_folders();
    after_read_or_write(file);
    Messages out;
    if (std::string w = result.warning(); !w.empty()) out.push_back(warning_message(std::move(w)));
    selectedBackground_ = 0;
    // The first panorama is shown when the project has any; show_row may add its own messages
    // after the read warning.
    show_row(project_.panoramaCount() > 0 ? 1 : 0, out);
    return out;
}

void BuilderModel::show_local_folders() {
    // A LOCAL project keeps its panoramas in QLF and its sounds in WAV
    // beside the project file: the lists show those folders.
    if (project_.pathMode == PathMode::Full) return;
    // Errors from is_directory are ignored, so a folder that cannot be checked counts as absent
    // and the current list folder stays.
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
    // A path that is no longer a regular file, whether missing or now a folder, falls through to
    // removal.
    if (fs::is_regular_file(path, ec)) return open(path);
    // The file is gone: say so, and take it off the list.
    project::RecentProjects kept;
    // The list is rebuilt by adding from the oldest end; add puts each path first, so the order is
    // kept, minus the missing path.
    for (auto it = paths.rbegin(); it != paths.rend(); ++it)
        if (*it != path) kept.add(*it);
    recent_ = kept;
    save_recent_list();
    return {warning_message(std::string(texts::kRecentMissing) + path)};
}

std::string BuilderModel::save_recent_list() const {
    // With no recent file configured, nothing is written and no error is returned.
    if (setup_.recent_file.empty()) return {};
    std::error_code ec;
    // A failure to create the folder is not reported here.
    fs::create_directories(setup_.recent_file.parent_path(), ec);
    return recent_.save(setup_.recent_file);
}

CloseQuestion BuilderModel::close_question() const {
    return modified_ ? CloseQuestion::SaveChanges : CloseQuestion::None;
}

int BuilderModel::exit_delay_ms() const {
    if (soundsMuted_) return 0;
    // When muted there is no wait; otherwise the tick's duration is held to 0..2500 ms, so 4000
    // gives 2500.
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
    // today holds the local date and time of this call, filled by the reentrant POSIX localtime_r.
    localtime_r(&now, &settings.today);
    return settings;
}

}  // namespace tour::builder
