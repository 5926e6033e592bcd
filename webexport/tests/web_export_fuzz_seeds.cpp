// Writes the web export fuzzer's seeds (a settings record followed by a
// project file: tours with every kind of object, movie points, map points,
// coordinates and texts full of markup characters, under several settings)
// and its dictionary (the project file's, with the characters and words
// that markup and scripts treat specially).
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include "project/project_file.h"
#include "webexport/export_settings.h"

using namespace tour;

namespace {

// Builds a project of count panoramas whose fields carry edge values. Texts hold quotes, tags,
// entities and script ends; angles are negative or large. Every object kind appears, and file
// names that exist in the fuzzer's folder sit next to ones that do not.
project::TourProject web_project(int count, project::PathMode mode) {
    project::TourProject p;
    p.pathMode = mode;
    const char* pictures[] = {"/t/QLF/hall.jpg", "/t/QLF/garden.jpg", "/t/QLF/missing.jpg"};
    for (int n = 1; n <= count; ++n) {
        // Pictures cycle through three names. From the fourth panorama on, an x is appended, so
        // panorama 4 names hall.jpgx, which is not there.
        p.add_panorama(pictures[(n - 1) % 3] + std::string(n > 3 ? "x" : ""));
        auto& row = p.panorama(n);
        // Panorama 1 gets an mp3, panorama 2 a wav, and the rest the "#empty" entry.
        row.soundFile.set(n == 1 ? "/t/WAV/birds.mp3" : n == 2 ? "/t/WAV/birds.wav" : "#empty");
        row.infoText.set("Room \"" + std::to_string(n) + "\" <b>&amp;</b>\r\n'quoted' </script>");
        row.latitude = 48.8566 * n;
        row.longitude = -2.3522 * n;
        row.initialYaw = -170 + 60 * n;
        row.pitch = -7.5f * n;
        row.compass = 170 - 100 * n;
        row.mapPoint = project::MapPoint::at(static_cast<std::uint16_t>(40 * n), static_cast<std::uint16_t>(n % 2 ? 30 : 0));
        auto& spot = row.hotSpots[0];
        // Hot spot 0 leads to the next panorama, wrapping round. With count 3, panorama 3 leads to
        // 3 % 3 + 1 = 1; with count 1 it leads back to itself.
        spot = {1000, 500, 45, n % count + 1, {}, n, {}};
        spot.name.set("to <" + std::to_string(n % count + 1) + ">");
        spot.ways[0].target = 1;
        // Hot spot 6 leads to the last panorama.
        row.hotSpots[6] = {4000, 100, -90, count, {}, 20, {}};
        const char* files[] = {"/t/OBJ/poster.jpg", "https://example.org/?a=1&b=\"2\"", "/t/OBJ/film.mp4",
                               "/t/OBJ/page.htm", "/t/OBJ/tour.exe", "/t/OBJ/gone.swf"};
        // One object per entry of files. The sixth has an empty name, and the fifth has transition
        // tour 2.
        for (int k = 0; k < 6; ++k) {
            auto& o = row.objects[static_cast<std::size_t>(k)];
            o.file.set(files[k]);
            o.name.set(k == 5 ? "" : "Object <" + std::to_string(k) + "> & 'more'");
            o.x = 300 * k;
            o.y = 100 + k;
            o.transitionTour = k == 4 ? 2 : 0;
        }
        row.moviePoints[0] = {10, 20, 2000, 600, 1};
        row.moviePoints[9] = {1, 1, 0, 700, 0};
    }
    p.mapImageFile.set("/t/MAP/map.jpg");
    p.add_background_sound("/t/BGSOUND/music.mp3");
    p.add_background_sound("/t/BGSOUND/music.wav");
    // Single-panorama projects get an empty title and web page, so both empty and filled values
    // are seeded.
    p.tourTitle.set(count > 1 ? "Tour </title><script>" : "");
    p.titleInfo.company.set("Company & \"Sons\"");
    p.titleInfo.webPage.set(count > 1 ? "javascript:alert(1)" : "");
    // Counts 1, 3 and 4 give auto rotate 2, 4 and 5, and zoom 2, 4 and 5.
    p.autoRotate = count % 8 + 1;
    p.zoom = count % 6 + 1;
    return p;
}

// Writes the layout the fuzzer reads: the encoded settings record first, then the project text.
// The text is written with a zero-initialized std::tm rather than the current time. Returns false
// if any write failed.
bool save(const std::string& path, const webexport::ExportSettings& s, const project::TourProject& p) {
    const auto record = webexport::encode_settings(s);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    out << project::ProjectWriter(p).text(std::tm{});
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: web_export_fuzz_seeds SEED_FOLDER DICTIONARY\n");
        return 2;
    }
    const std::string dir = argv[1];
    webexport::ExportSettings plain;
    webexport::ExportSettings all = plain;
    all.playerMode = 1;
    all.windowSize = 12;
    all.thumbnails = 1;
    all.map = 1;
    all.targetPlayer = 2;
    all.fullScreen = 1;
    all.charset = 41;
    all.backgroundColor = 0x00123456;
    // The && chain stops at the first failed save, so later seeds are not written and the exit
    // status is 1.
    bool ok = save(dir + "/one_local", plain, web_project(1, project::PathMode::Local)) &&
              save(dir + "/three_local_all", all, web_project(3, project::PathMode::Local)) &&
              save(dir + "/four_full", plain, web_project(4, project::PathMode::Full));
    // The dictionary starts with the project file's dictionary, read from TOUR_PROJECT_DICT,
    // followed by entries for markup and script tokens.
    std::ofstream dict(argv[2]);
    std::ifstream project_dict(TOUR_PROJECT_DICT);
    dict << project_dict.rdbuf()
         << "# Characters and words that markup and scripts treat specially.\n"
         << "lt=\"<\"\ngt=\">\"\namp=\"&\"\nquot=\"\\\"\"\napos=\"'\"\nentity=\"&amp;\"\ncdata_end=\"]]>\"\n"
         << "script_end=\"</script>\"\ncomment=\"<!--\"\nbackslash=\"\\\\\"\nline_separator=\"\\xE2\\x80\\xA8\"\n"
         << "javascript=\"javascript:\"\n";
    // Exits with 0 only when every seed and the dictionary were written; wrong arguments exit
    // earlier with 2.
    return ok && dict ? 0 : 1;
}
