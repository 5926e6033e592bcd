// The web export of a project: the HTML page, the viewer's script and style
// sheet, config.xml, images.xml, map.html and the tree of pictures, sounds
// and objects, in this order:
//
//   1. the size of every panorama is checked ("File not found",
//      "Bad format (or size) of the image")
//   2. the host page, viewer.js, viewer.css, preload.jpg, start_logo.jpg
//   3. per panorama: Panoramas/pano<i>/front.jpg, preload.jpg, hs1..7.gif,
//      obj1..10.gif and Thumb/<iii>.jpg (panoramas in parallel)
//   4. images.xml
//   5. Panoramas/pano<i>/sound.wav (a short silence, or the panorama's sound)
//   6. OBJ/<n><ext> and the redirect pages OBJ/<n>.htm
//   7. sound/<k>.mp3, the background sounds
//   8. plan.jpg, the map picture
//   9. config.xml, map.html
//  10. with the disk option: tour_data.js and Panoramas/pano<i>/front.js
//  11. with the CD/DVD option: OutputVTI/autorun.exe, autorun.inf, tour.ico
//
// Everything is written into a folder beside the target that takes the
// target's place only at the end: a failed export leaves the target as it
// was. The viewer movie of the classic export (ql_ktx.swf) is not written:
// the HTML5 viewer plays the tour.
#pragma once
#include <ctime>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "project/tour_project.h"
#include "webexport/export_settings.h"

namespace tour::webexport {

inline constexpr std::string_view kCompletedMessage = "Flash export completed successfully !";
inline constexpr std::string_view kCompletedCaption = "Information";
inline constexpr std::string_view kErrorCaption = "Compile error";
inline constexpr std::string_view kFileNotFound = "File not found";
inline constexpr std::string_view kBadImage = "Bad format (or size) of the image";
inline constexpr std::string_view kThumbWarning =
    "You can activate the Thumb mode with three or more panoramas at the project";
inline constexpr std::string_view kSameSizeNote =
    "You need to use the same size for all panoramas,which you will use for Export Flash";
inline constexpr std::string_view kNoPanoramas = "Don't selected panoramic files for project";

// The progress bar's range, as the progress window shows it.
inline constexpr int kProgressRange = 200;

// The built-in files the export copies, by resource name: "ARROWG0".."ARROWG20",
// "OBJECTG0".."OBJECTG14", "PRELOAD", "START_LOGO", "DELETE" (a short WAV),
// "viewer.js", "viewer.css", "SETUP" (the installer) and "MICO" (the icon).
using ResourceLookup = std::function<std::span<const std::uint8_t>(std::string_view name)>;

struct ExportRequest {
    std::filesystem::path project_folder;  // LOCAL paths are resolved here
    ExportSettings settings;
    std::filesystem::path target;          // the export folder
    std::string html_name = "index.html";  // the host page's file name
    bool cd_image = false;                 // also build OutputVTI
    bool disk_scripts = false;             // also write the scripts for file://
    std::tm now{};                         // for the default page title
    unsigned workers = 2;                  // panoramas worked on at once
    // Called on the exporting thread: the progress (0..kProgressRange) and
    // what is being done.
    std::function<void(int value, std::string_view step)> progress;
};

struct ExportResult {
    enum class Outcome {
        kExported,
        kNoPanoramas,    // the project has no panorama
        kFileNotFound,   // a panorama's file is missing
        kBadImage,       // a panorama does not decode
        kFailed,         // a file could not be written or a built-in file is missing
    };
    Outcome outcome = Outcome::kFailed;
    std::string message;  // what to show: the completion message or the error
    std::string caption;  // "Information" or "Compile error"
    std::vector<std::string> written;  // the files of the export, relative, "/" separated
    std::filesystem::path page;        // the host page in its final place
    bool thumbnails_cleared = false;   // the option was set with fewer than three panoramas

    bool ok() const { return outcome == Outcome::kExported; }
};

ExportResult export_web_tour(const project::TourProject& project, const ExportRequest& request,
                             const ResourceLookup& resources);

// A host page name the export accepts: one file name (no folder), ending in
// ".html" or ".htm".
bool valid_page_name(std::string_view name);

}  // namespace tour::webexport
