// The web export's reading of a project: any bytes as the settings record
// (its first 140 bytes, as the export's settings file holds them) and a
// project file (the rest), planned against a folder that holds some of the
// files a project names, then written as config.xml, images.xml, the host
// page and map.html. Nothing may crash, and every panorama of the project
// must stand in config.xml as one frame.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "project/project_file.h"
#include "webexport/export_plan.h"
#include "webexport/export_settings.h"
#include "webexport/pages.h"
#include "webexport/tour_xml.h"

using namespace tour;

namespace {

// A project folder with the files of the seed projects, so the plan meets
// both files that exist and files that do not. Removed at exit.
const std::filesystem::path& project_folder() {
    static const struct Folder {
        std::filesystem::path path;
        Folder() {
            std::string pattern = (std::filesystem::temp_directory_path() / "web-export-fuzz-XXXXXX").string();
            path = ::mkdtemp(pattern.data());
            for (const char* name : {"QLF/hall.jpg", "QLF/garden.jpg", "WAV/birds.wav", "WAV/birds.mp3",
                                     "OBJ/poster.jpg", "OBJ/film.mp4", "OBJ/page.htm", "OBJ/tour.exe",
                                     "BGSOUND/music.mp3", "BGSOUND/music.wav", "MAP/map.jpg", "AVI/film.avi"}) {
                std::filesystem::create_directories((path / name).parent_path());
                std::ofstream(path / name) << name;
            }
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } folder;
    return folder.path;
}

std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < webexport::kSettingsRecordSize) return 0;
    const auto decoded = webexport::decode_settings(std::span(data, webexport::kSettingsRecordSize));
    const webexport::ExportSettings settings = webexport::sanitized(decoded.value_or(webexport::ExportSettings{}));
    const std::string_view text(reinterpret_cast<const char*>(data) + webexport::kSettingsRecordSize,
                                size - webexport::kSettingsRecordSize);

    static project::TourProject project;  // each read clears it
    project::ProjectReader(project_folder()).read_text(text, project);
    webexport::ExportPlan plan = webexport::plan_export(project, project_folder());
    for (auto& p : plan.panoramas) {  // the size check's result
        p.width = 2048 + 2 * p.number;
        p.height = 1024;
    }
    const bool thumbs = settings.thumbnails == 1 && project.panoramaCount() >= 3;
    const std::string config = webexport::config_xml({project, plan, settings, thumbs, !plan.map_picture.empty()});
    if (count(config, "<frame ") != static_cast<std::size_t>(project.panoramaCount())) std::abort();
    (void)webexport::images_xml(project.panoramaCount());
    (void)webexport::host_page(project, settings, std::tm{});
    (void)webexport::map_page(project, settings);
    return 0;
}
