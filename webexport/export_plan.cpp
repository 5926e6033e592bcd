/*
 * Builds an ExportPlan by walking panoramas 1..panoramaCount, resolving each stored path against
 * the project folder and keeping only files that exist. Each panorama gets its sound, but only
 * while project sound is on, and the objects of its slots. The existing .mp3 background sounds and
 * the map picture follow. object_entry decides for each slot whether an object is copied as a
 * file, turned into a redirect page or dropped.
 */
#include "webexport/export_plan.h"

#include <cctype>
#include <optional>
#include <system_error>

#include "platform/file_kinds.h"
#include "project/fixed_text.h"
#include "project/stored_path.h"

namespace tour::webexport {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool is_file(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

// The object of one slot as the export carries it, or nothing.
std::optional<ObjectEntry> object_entry(const project::TourObject& object, int panorama, int slot,
                                        const fs::path& project_folder) {
    const std::string path(project::trim_text(object.file.str()));
    // A path of four characters or fewer cannot hold a name plus a four-character extension, so
    // the slot is skipped.
    if (path.size() <= 4) return std::nullopt;
    ObjectEntry e;
    e.slot = slot;
    // Example: panorama 3, slot 4 gives 10*2+4+1 = 25, so the file becomes 25.jpg or 25.htm.
    e.number = 10 * (panorama - 1) + slot + 1;
    e.title = std::string(project::trim_text(object.name.str()));
    e.x = object.x;
    e.y = object.y;
    // The extension is the last four characters as written; its case is kept in the file name and
    // lowered only for the check.
    const std::string extension = path.substr(path.size() - 4);
    const fs::path source = project::native_path(path, project_folder);
    // A copied object needs a known extension, must not be a web link and must exist; a web link
    // falls through to the redirect branch, anything else is dropped.
    if (is_copied_object_extension(lower(extension)) && !project::is_web_link(path) && is_file(source)) {
        e.source = source;
        e.file = std::to_string(e.number) + extension;
        return e;
    }
    if (project::is_web_link(path)) {
        // The address starts at the first character that is not a space or tab.
        const auto start = path.find_first_not_of(" \t");
        e.address = path.substr(start);
        e.file = std::to_string(e.number) + ".htm";
        return e;
    }
    return std::nullopt;
}

}  // namespace

bool is_copied_object_extension(std::string_view extension) {
    return extension == ".jpg" || extension == ".swf" || extension == ".htm" || platform::is_movie_file(extension);
}

ExportPlan plan_export(const project::TourProject& project, const fs::path& project_folder) {
    ExportPlan plan;
    for (int i = 1; i <= project.panoramaCount(); ++i) {
        const auto& row = project.panorama(i);
        PanoramaEntry p;
        p.number = i;
        p.source = project::native_path(row.panoramaFile.str(), project_folder);
        p.name = std::string(project::display_name(row.panoramaFile.str()));
        // Panorama sounds are carried only when soundOff is 0, and then only if the file exists.
        if (project.soundOff == 0) {
            const fs::path sound = project::native_path(row.soundFile.str(), project_folder);
            if (is_file(sound)) p.sound = sound;
        }
        for (int j = 0; j < project::kObjectSlots; ++j) {
            if (auto e = object_entry(row.objects[static_cast<std::size_t>(j)], i, j, project_folder))
                p.objects.push_back(std::move(*e));
        }
        plan.panoramas.push_back(std::move(p));
    }
    for (const auto& sound : project.backgroundSounds()) {
        const fs::path file = project::native_path(sound.str(), project_folder);
        // Background sounds keep their project order; names not ending in .mp3, in any case, are
        // left out.
        if (platform::ends_with_nocase(sound.str(), ".mp3") && is_file(file)) plan.background_sounds.push_back(file);
    }
    if (!project.mapImageFile.empty()) {
        const fs::path map = project::native_path(project.mapImageFile.str(), project_folder);
        if (is_file(map)) plan.map_picture = map;
    }
    return plan;
}

}  // namespace tour::webexport
