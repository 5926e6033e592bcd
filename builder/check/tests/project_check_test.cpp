// The project check over small projects with one fault each.
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "builder/check/project_check.h"
#include "builder/check/tests/check_files.h"

namespace tour::check {
namespace {

using project::TourProject;
using testing::CheckFolder;

// One case of the table: a name for the trace, a change to the clean project or the options, and
// the exact report lines expected, in order; an empty list means the change must add no entry at
// all.
struct Fault {
    const char* name;
    std::function<void(TourProject&, CheckOptions&, const CheckFolder&)> make;
    std::vector<std::string> lines;  // "{dir}" stands for the folder
};

// Replaces each "{dir}" (5 characters) with the folder path, searching again from the start after
// every replacement; "{dir}/gone.jpg" with folder /tmp/x becomes "/tmp/x/gone.jpg".
std::string with_folder(std::string line, const CheckFolder& dir) {
    for (auto at = line.find("{dir}"); at != std::string::npos; at = line.find("{dir}"))
        line.replace(at, 5, dir.path().string());
    return line;
}

// Keeps the report's order, so the comparisons check the order of entries as well as their text.
std::vector<std::string> lines_of(const CheckReport& report) {
    std::vector<std::string> out;
    for (const auto& e : report.entries) out.push_back(entry_line(e));
    return out;
}

// Only the project folder is set; relative project paths such as "sounds/none.wav" resolve against
// it, as the expected "{dir}/sounds/none.wav" shows.
CheckOptions options_for(const CheckFolder& dir) {
    CheckOptions o;
    o.projectFolder = dir.path();
    return o;
}

// The baseline for the table below: because the clean project reports nothing, each line a fault
// case expects can only come from that case's change.
TEST(ProjectCheck, CleanProjectGivesNothing) {
    CheckFolder dir;
    auto report = check_project(dir.clean_project(), options_for(dir));
    EXPECT_EQ(lines_of(report), std::vector<std::string>{});
    EXPECT_EQ(report.errors(), 0);
}

// Messages count hot spots and ways from one (hotSpots[0] is "hot spot 1", ways[2] is "way 3"),
// while objects keep their index ("object 0"); rows are shown from the top, so rowFromBottom -3 on
// the 64-high picture reads as row 67.
const Fault kFaults[] = {
    {"panorama missing",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) { p.panorama(2).panoramaFile.set(d.file("gone.jpg")); },
     {"error: panorama 2 (gone): panorama picture not found: {dir}/gone.jpg"}},
    {"panorama is a folder",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) {
         // A directory with a picture's name exists but is not a regular file, so the check has to
         // tell "not a file" apart from "not found".
         std::filesystem::create_directory(d.path() / "folder.jpg");
         p.panorama(2).panoramaFile.set(d.file("folder.jpg"));
     },
     {"error: panorama 2 (folder): panorama picture is not a file: {dir}/folder.jpg"}},
    {"panorama does not decode",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) {
         // Bytes that begin like a JPEG header but hold no picture, so the file is found and
         // opened but fails to decode.
         d.bytes("broken.jpg", "\xFF\xD8\xFF\xE0 not a picture");
         p.panorama(2).panoramaFile.set(d.file("broken.jpg"));
     },
     {"error: panorama 2 (broken): panorama picture does not decode: {dir}/broken.jpg"}},
    {"panorama not twice as wide as high",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) {
         // 2 x 61 = 122 is more than 120, so this picture is 2 pixels too narrow to be a panorama.
         d.picture("square.jpg", 120, 61);
         p.panorama(2).panoramaFile.set(d.file("square.jpg"));
     },
     {"error: panorama 2 (square): the picture is 120 x 61; a panorama must be at least twice as wide as high"}},
    {"sound missing",
     [](TourProject& p, CheckOptions&, const CheckFolder&) { p.panorama(1).soundFile.set("sounds/none.wav"); },
     {"error: panorama 1 (pano1): sound not found: {dir}/sounds/none.wav"}},
    {"sound missing in a tour without sound",
     [](TourProject& p, CheckOptions&, const CheckFolder&) {
         // With sound off and zero sound entries, neither the missing panorama sound nor the entry
         // count is reported, so the expected list is empty.
         p.soundOff = 1;
         p.soundCount = 0;
         p.panorama(1).soundFile.set("none.wav");
     },
     {}},
    {"fewer sound entries than panoramas",
     [](TourProject& p, CheckOptions&, const CheckFolder&) { p.soundCount = 1; },
     {"error: 2 panoramas but 1 sound entries: the compile refuses the project"}},
    {"background sound missing",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) { p.add_background_sound(d.file("gone.mp3")); },
     {"error: background sound 2 not found: {dir}/gone.mp3"}},
    {"map missing",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) { p.mapImageFile.set(d.file("gone.jpg")); },
     {"error: map picture not found: {dir}/gone.jpg"}},
    {"map does not decode",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) { p.mapImageFile.set(d.file("page.htm")); },
     {"error: map picture does not decode: {dir}/page.htm"}},
    {"map point outside the map",
     [](TourProject& p, CheckOptions&, const CheckFolder&) { p.panorama(2).mapPoint = project::MapPoint::at(40, 50); },
     {"error: panorama 2 (pano2): map point (40, 50) lies outside the 100 x 50 map"}},
    {"video missing",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) { p.panorama(1).videoFile.set(d.file("gone.avi")); },
     {"error: panorama 1 (pano1): video not found: {dir}/gone.avi"}},
    {"picture object missing",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) { p.panorama(1).objects[0].file.set(d.file("gone.jpg")); },
     {"error: panorama 1 (pano1): object 0 file not found: {dir}/gone.jpg"}},
    {"copied object missing",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) { p.panorama(1).objects[2].file.set(d.file("gone.mp4")); },
     {"error: panorama 1 (pano1): object 2 file not found: {dir}/gone.mp4"}},
    {"missing web page (the compile copies it)",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) { p.panorama(1).objects[3].file.set(d.file("gone.htm")); },
     {"error: panorama 1 (pano1): object 3 file not found: {dir}/gone.htm"}},
    {"object of a kind the compile does not look for, missing",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) { p.panorama(1).objects[3].file.set(d.file("gone.txt")); },
     {"error: panorama 1 (pano1): object 3 file not found: {dir}/gone.txt (the compile does not look for this "
      "kind of file, so the tour would miss it)"}},
    {"object without a name",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) {
         // Object 5 of panorama 2 has no name in the clean project, and the single expected
         // warning shows that its missing file adds no error line.
         auto& o = p.panorama(2).objects[5];
         o.file.set(d.file("gone.jpg"));  // not compiled, so not looked for
     },
     {"warning: panorama 2 (pano2): object 5 has no name, so it opens nothing"}},
    {"hot spot placed without a target",
     [](TourProject& p, CheckOptions&, const CheckFolder&) { p.panorama(1).hotSpots[0].target = 0; },
     {"error: panorama 1 (pano1): hot spot 1 is placed but leads to no panorama"}},
    {"hot spot beyond the panorama count",
     [](TourProject& p, CheckOptions&, const CheckFolder&) { p.panorama(2).hotSpots[3].target = 3; },
     {"error: panorama 2 (pano2): hot spot 4 leads to panorama 3, but the project has 2"}},
    {"hot spot with a negative target",
     [](TourProject& p, CheckOptions&, const CheckFolder&) { p.panorama(2).hotSpots[3].target = -1; },
     {"error: panorama 2 (pano2): hot spot 4 leads to panorama -1, but the project has 2"}},
    {"hot spot leading to its own panorama",
     [](TourProject& p, CheckOptions&, const CheckFolder&) { p.panorama(2).hotSpots[3].target = 2; },
     {"error: panorama 2 (pano2): hot spot 4 leads back to this panorama"}},
    {"way beyond the panorama count",
     [](TourProject& p, CheckOptions&, const CheckFolder&) { p.panorama(1).hotSpots[0].ways[2].target = 200; },
     {"error: panorama 1 (pano1): way 3 of hot spot 1 leads to panorama 200, but the project has 2"}},
    {"way leading to its own panorama",
     [](TourProject& p, CheckOptions&, const CheckFolder&) { p.panorama(1).hotSpots[0].ways[1].target = 1; },
     {"error: panorama 1 (pano1): way 2 of hot spot 1 leads back to this panorama"}},
    {"hot spot below the picture",
     [](TourProject& p, CheckOptions&, const CheckFolder&) { p.panorama(1).hotSpots[0].rowFromBottom = -3; },
     {"warning: panorama 1 (pano1): hot spot 1 at column 40, row 67 lies outside the 128 x 64 picture"}},
    {"hot spot right of the picture",
     [](TourProject& p, CheckOptions&, const CheckFolder&) { p.panorama(2).hotSpots[3].column = 129; },
     {"warning: panorama 2 (pano2): hot spot 4 at column 129, row 44 lies outside the 128 x 64 picture"}},
    {"hot spots on top of each other",
     [](TourProject& p, CheckOptions&, const CheckFolder&) {
         // Slot 5 becomes a copy of hot spot 1, moved 51 columns and 20 rows; each shift stays
         // under the 52 pixels the message names, so the pair is still reported.
         auto& second = p.panorama(1).hotSpots[4];
         second = p.panorama(1).hotSpots[0];
         second.column += 51;
         second.rowFromBottom += 20;
     },
     {"warning: panorama 1 (pano1): hot spots 1 and 5 lie on top of each other (closer than 52 pixels)"}},
    {"panorama nothing leads to",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) {
         // The added panorama has no links into it; the warning names panorama 1 as the start of
         // the walk.
         d.picture("pano3.jpg", 128, 64);
         p.add_panorama(d.file("pano3.jpg"));
     },
     {"warning: panorama 3 (pano3): no hot spot, way or map point leads here from panorama 1"}},
    {"entries left out when the file was read",
     [](TourProject&, CheckOptions& o, const CheckFolder&) {
         // Counts of entries dropped while reading come in through the options, not the project;
         // each count gets its own warning, panoramas first.
         o.read.ignoredPanoramas = 4;
         o.read.ignoredBackgroundSounds = 1;
     },
     {"warning: 4 panorama entries beyond the first 200 were left out when the file was read",
      "warning: 1 background sounds beyond the first 200 were left out when the file was read"}},
    {"panoramas of different sizes for a web export",
     [](TourProject& p, CheckOptions& o, const CheckFolder& d) {
         // Sizes 256 x 128 and 128 x 64 differ, and with webExport set this gives only a warning;
         // the next case drops webExport and expects nothing.
         d.picture("large.jpg", 256, 128);
         p.panorama(2).panoramaFile.set(d.file("large.jpg"));
         o.webExport = true;
     },
     {"warning: panorama 2 (large): the picture is 256 x 128 but panorama 1 is 128 x 64; a web export assumes "
      "one size for movie points and zoom"}},
    {"panoramas of different sizes without a web export",
     [](TourProject& p, CheckOptions&, const CheckFolder& d) {
         // Same change without a web export: no line, so the size comparison depends on webExport
         // alone.
         d.picture("large.jpg", 256, 128);
         p.panorama(2).panoramaFile.set(d.file("large.jpg"));
     },
     {}},
    {"no panorama",
     [](TourProject& p, CheckOptions&, const CheckFolder&) { p.clear(); },
     {"error: the project has no panorama, so there is nothing to compile"}},
};

// A fresh folder and project for each case keep one case's files and changes out of the next; the
// trace names the case that failed.
TEST(ProjectCheck, ReportsEachFault) {
    for (const auto& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        CheckFolder dir;
        TourProject project = dir.clean_project();
        CheckOptions options = options_for(dir);
        fault.make(project, options, dir);
        std::vector<std::string> expected;
        for (const auto& line : fault.lines) expected.push_back(with_folder(line, dir));
        const CheckReport report = check_project(project, options);
        EXPECT_EQ(lines_of(report), expected);
        // The report must count an error exactly when some expected line starts with "error:", so
        // cases with warnings only must leave the error count at zero.
        const bool any_error = std::any_of(expected.begin(), expected.end(),
                                           [](const std::string& l) { return l.starts_with("error:"); });
        EXPECT_EQ(report.errors() > 0, any_error);
    }
}

// Three faults: a bad target in panorama 2, a missing sound in panorama 1, and a missing
// background sound that belongs to the whole project; whatever order the checks ran in, entries
// come out project first, then by panorama number.
TEST(ProjectCheck, EntriesComeByPanoramaWithTheProjectFirst) {
    CheckFolder dir;
    TourProject p = dir.clean_project();
    p.panorama(2).hotSpots[3].target = 9;
    p.panorama(1).soundFile.set("none.wav");
    p.add_background_sound(dir.file("gone.mp3"));
    const CheckReport report = check_project(p, options_for(dir));
    ASSERT_EQ(report.entries.size(), 3u);
    // An entry about the whole project carries panorama 0 and an empty name.
    EXPECT_EQ(report.entries[0].panorama, 0);
    EXPECT_EQ(report.entries[0].panoramaName, "");
    EXPECT_EQ(report.entries[1].panorama, 1);
    EXPECT_EQ(report.entries[1].panoramaName, "pano1");
    EXPECT_EQ(report.entries[2].panorama, 2);
    EXPECT_EQ(report.errors(), 3);
    EXPECT_EQ(report.warnings(), 0);
}

TEST(ProjectCheck, UnopenableFileIsAnError) {
    CheckFolder dir;
    TourProject p = dir.clean_project();
    // The path has a directory entry, so this case tells "cannot be read" apart from "not found".
    std::filesystem::create_symlink("loop.wav", dir.path() / "loop.wav");  // fails to open, even for root
    p.panorama(1).soundFile.set("loop.wav");
    EXPECT_EQ(lines_of(check_project(p, options_for(dir))),
              std::vector<std::string>{"error: panorama 1 (pano1): sound cannot be read: " + dir.file("loop.wav")});
}

// A camera picture whose size stands behind more metadata than the first read takes.
TEST(ProjectCheck, MeasuresPicturesWithLargeMetadata) {
    // Builds a large camera-style JPEG from a plain 128 x 64 one.
    CheckFolder dir;
    dir.picture("plain.jpg", 128, 64);
    std::ifstream in(dir.path() / "plain.jpg", std::ios::binary);
    std::string jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string comments;
    // Each comment segment is a marker plus the largest length value, 65535, which counts its own
    // two bytes, leaving 65533 bytes of payload; 40 of them add about 2.6 MB before the size.
    for (int i = 0; i < 40; ++i) comments += std::string("\xFF\xFE\xFF\xFF", 4) + std::string(65533, 'c');
    // The segments go right after the two-byte start marker, so the frame that holds the size
    // comes only after all of them.
    dir.bytes("camera.jpg", jpeg.substr(0, 2) + comments + jpeg.substr(2));
    TourProject p = dir.clean_project();
    p.panorama(2).panoramaFile.set(dir.file("camera.jpg"));
    CheckOptions o = options_for(dir);
    o.webExport = true;  // the size must be the true one, or the two would differ
    EXPECT_EQ(lines_of(check_project(p, o)), std::vector<std::string>{});
}

}  // namespace
}  // namespace tour::check
