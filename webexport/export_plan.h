// What a web export takes from the project and where each piece goes: the
// panoramas with their sizes, sounds and objects, the background sounds and
// the map picture. Deciding this touches the file system only to ask what
// exists; nothing is read or written.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "project/tour_project.h"

namespace tour::webexport {

// An object of a panorama that the export carries.
struct ObjectEntry {
    int slot = 0;       // 0..9
    int number = 0;     // n = 10 (i - 1) + slot + 1, names the file in OBJ/
    std::string file;   // "<n><ext>" (a copy of `source`) or "<n>.htm" (a redirect)
    std::filesystem::path source;  // empty for a web link
    std::string address;           // the web link, for a redirect
    std::string title;             // the object's name, trimmed
    std::int32_t x = 0;            // pixel column in the panorama
    std::int32_t y = 0;            // pixel row, from the top
    bool web_link() const { return source.empty(); }
};

struct PanoramaEntry {
    int number = 0;                // 1-based
    std::filesystem::path source;  // the panorama picture
    std::string name;              // display name: file name up to its first "."
    std::int32_t width = 0;        // filled by the size check
    std::int32_t height = 0;
    std::filesystem::path sound;   // the panorama's sound when it is to be copied
    std::vector<ObjectEntry> objects;
};

struct ExportPlan {
    std::vector<PanoramaEntry> panoramas;
    std::vector<std::filesystem::path> background_sounds;  // existing ".mp3" files, in order
    std::filesystem::path map_picture;                     // empty when there is none
};

// The object file extensions that are copied (compared in lower case).
bool is_copied_object_extension(std::string_view extension);

// Builds the plan. Paths of the project are taken relative to `project_folder`.
ExportPlan plan_export(const project::TourProject& project, const std::filesystem::path& project_folder);

}  // namespace tour::webexport
