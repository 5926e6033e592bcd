/*
 * Carries out BuilderModel's commands on the panorama rows and their sounds: adding, replacing,
 * inserting, deleting and renaming panoramas, and setting or removing sounds. Every candidate file
 * passes through panorama_test, which also records its size as the preview. The three adding paths
 * share finish_adding, which selects the last row added. Each command that edits the project calls
 * changed() and ends with a sound cue.
 */
#include "builder/editing/builder_model.h"

#include <algorithm>

#include "builder/editing/folder_lists.h"
#include "builder/editing/texts.h"
#include "platform/rename_file.h"

namespace tour::builder {

namespace fs = std::filesystem;
using project::PanoramaItem;

bool BuilderModel::panorama_test(const fs::path& file, Messages& out) {
    std::error_code ec;
    // A missing file, a folder or a name that is not a JPEG is refused with no message. Only a
    // decode failure or a wrong shape adds a warning.
    if (!fs::is_regular_file(file, ec) || !is_jpeg_name(file.filename().string())) return false;
    auto size = picture_file_size(file);
    if (!size) {
        // A file that does not decode is no panorama either.
        out.push_back(warning_message(std::string(texts::kNotPanorama) + file.string()));
        return false;
    }
    // The preview is updated before the shape check, so it shows the last file tested even when
    // that file is refused as too narrow.
    preview_ = {file.string(), size->width, size->height};
    // The 2LL keeps the doubling from overflowing. The width must be at least twice the height:
    // 4000 x 2000 passes, 3999 x 2000 is refused.
    if (size->width < 2LL * size->height) {
        out.push_back(warning_message(std::string(texts::kNotPanorama) + file.string()));
        return false;
    }
    return true;
}

bool BuilderModel::add_one_panorama(std::string_view name, Messages& out) {
    const std::string path = path_in(jpegFolder_, name);
    // The return value means "go on": a refused file returns true so the loop continues. Only a
    // full project returns false and stops the adding.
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
        // Selects the last row, and its messages are discarded.
        show_row(project_.panoramaCount(), ignored);
    }
    play(Cue::Mouse);
}

Messages BuilderModel::add_panoramas(std::span<const std::string> names) {
    Messages out;
    const int before = project_.panoramaCount();
    for (const auto& name : names)
        if (!add_one_panorama(name, out)) break;
    // The number added is the change in count, so refused files are not counted.
    finish_adding(project_.panoramaCount() - before);
    return out;
}

Messages BuilderModel::add_all_panoramas() {
    // The loop runs over a copy of jpegFiles_ taken before any panorama is added.
    const std::vector<std::string> names = jpegFiles_;
    return add_panoramas(names);
}

Messages BuilderModel::add_dropped_files(std::span<const fs::path> files) {
    Messages out;
    const int before = project_.panoramaCount();
    for (const auto& file : files) {
        // Dropped paths are made absolute and normalised, so "a/../b.jpg" is stored as the full
        // path of b.jpg. A refused file is skipped, and a full project ends the loop.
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
    // Replacing needs a selected row and exactly one chosen name.
    if (!row || selected_names.size() != 1) return out;
    const std::string path = path_in(jpegFolder_, selected_names[0]);
    if (!panorama_test(path, out)) return out;
    // A file already used by another row is refused with no message. Choosing the row's own file
    // again is allowed.
    if (row->panoramaFile != path && project_.contains_panorama(path)) return out;
    row->panoramaFile.set(path);
    // The replaced row starts over: no sound, no info text, no video, and a yaw of 0.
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
    // n is captured first. selected_row() returning null means there is no valid selection.
    const int n = selected_;
    if (!selected_row() || selected_names.size() != 1) return out;
    // A full project takes no further panorama, as with "Add".
    if (project_.panoramaCount() >= project::kMaxPanoramas) return out;
    const std::string path = path_in(jpegFolder_, selected_names[0]);
    if (!panorama_test(path, out) || project_.contains_panorama(path)) return out;
    if (!project_.insert_panorama(n, path)) return out;
    // Here the targets are renumbered after the insertion, while delete_panorama renumbers before
    // removing the row.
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
    // The deleted file's name is copied before the row goes, so the preview can be compared with
    // it afterwards.
    const std::string deleted = project_.panorama(n).panoramaFile;
    project_.delete_panorama(n);
    if (preview_.file == deleted) preview_ = {};
    sounds_.stop_all();
    changed();
    Messages ignored;
    // std::min keeps the selection inside the shorter list: deleting row 5 of 5 selects row 4, and
    // deleting the only row calls show_row(0).
    show_row(std::min(n, project_.panoramaCount()), ignored);
    play(Cue::Delete);
}

Messages BuilderModel::rename_panorama(std::string_view new_name) {
    Messages out;
    PanoramaItem* row = selected_row();
    const std::string_view name = project::trim_text(new_name);
    if (!row || name.empty()) return out;
    // A separator or a dot name would move the file out of its folder, so only a plain new name is
    // accepted.
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos || name == "." ||
        name == "..") {
        out.push_back(error_message(std::string(texts::kRenameFolder)));
        return out;
    }
    const fs::path old_path = project::native_path(row->panoramaFile, project_folder());
    fs::path new_path = old_path.parent_path() / std::string(name);
    // The old extension is kept: renaming "C:\p\x.jpg" to "hall" gives "C:\p\hall.jpg".
    new_path += old_path.extension();
    if (new_path == old_path) return out;
    // The rename never overwrites a file. An existing target gets its own message, naming the new
    // path.
    if (std::error_code ec = platform::rename_without_replacing(old_path, new_path)) {
        if (ec == std::errc::file_exists)
            out.push_back(error_message(std::string(texts::kRenameExists) + new_path.string()));
        else
            out.push_back(error_message(std::string(texts::kRenameFailed) + old_path.string() + "\r\n" + ec.message()));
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
    // A ".wav" name becomes the sound of panorama selectedSound_ (1-based, checked against the
    // count). Any other name is added to the background sounds.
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
    // std::min keeps the background selection within the shortened list.
    selectedBackground_ = std::min(selectedBackground_, project_.backgroundSoundCount());
    changed();
    play(Cue::Delete);
}

}  // namespace tour::builder
