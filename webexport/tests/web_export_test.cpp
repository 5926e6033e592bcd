/*
 * Runs the whole web export on fixture projects and checks the folder it leaves behind.
 * ExportFixture supplies a project with the given number of panoramas, its source folder, a target
 * folder and a default request. Each test edits the project or request, calls run, then inspects
 * the ExportResult and the files. Together they cover the written tree and its order, picture
 * bytes, the three-panorama thumbnail rule, failures that keep the previous export, refused
 * requests, script wrappers for file addresses and the packed CD image.
 */
#include "webexport/web_export.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "imaging/image_ops.h"
#include "setup/package_reader.h"
#include "webexport/tests/export_fixture.h"

namespace tour::webexport {
namespace {

namespace fs = std::filesystem;
using testing::ExportFixture;
using testing::read_bytes;
using testing::read_text;
using testing::write_text;

// True when v holds s. Used for names whose position in the written list is not fixed.
bool has(const std::vector<std::string>& v, std::string_view s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(WebExport, WritesTheTreeInTheOrderOfTheSteps) {
    ExportFixture f(3);
    auto& hall = f.project.panorama(1);
    hall.hotSpots[0] = {30, 20, 0, 2, {}, 5, {}};
    // The object file has an upper-case extension, and the copy keeps it, as OBJ/1.JPG shows.
    hall.objects[0].file.set((f.folder / "OBJ" / "poster.JPG").string());
    hall.objects[0].name.set("Poster");
    write_text(f.folder / "OBJ" / "poster.JPG", "jpeg bytes");
    // Objects 2 and 3 are web addresses and become OBJ/3.htm and OBJ/4.htm. Object 4 names a file
    // that is never created, so no OBJ/5.jpg appears.
    hall.objects[2].file.set("http://a.example/");
    hall.objects[3].file.set("https://b.example/");
    hall.objects[4].file.set((f.folder / "missing.jpg").string());
    hall.soundFile.set((f.folder / "WAV" / "hall.wav").string());
    write_text(f.folder / "WAV" / "hall.wav", "RIFF hall");
    // Of the two background sounds only the mp3 is copied, as sound/1.mp3; the mid gives no
    // sound/2.mp3.
    f.project.add_background_sound((f.folder / "music.mp3").string());
    f.project.add_background_sound((f.folder / "music.mid").string());
    write_text(f.folder / "music.mp3", "mp3");
    write_text(f.folder / "music.mid", "mid");
    f.project.mapImageFile.set((f.folder / "MAP" / "map.jpg").string());
    write_text(f.folder / "MAP" / "map.jpg", "map");

    int last_progress = -1;
    auto request = f.request();
    // Progress must never go backwards and must end exactly at kProgressRange.
    request.progress = [&](int value, std::string_view) {
        EXPECT_GE(value, last_progress);
        last_progress = value;
    };
    const ExportResult r = f.run(request);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.message, "Flash export completed successfully !");
    EXPECT_EQ(r.caption, "Information");
    EXPECT_EQ(last_progress, kProgressRange);

    // The host page, the viewer script and style, and the two start pictures come first in
    // written, in this order; map.html comes last.
    const std::vector<std::string> head = {"tour.html", "viewer.js", "viewer.css", "preload.jpg", "start_logo.jpg"};
    ASSERT_GT(r.written.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), r.written.begin()));
    EXPECT_EQ(r.written.back(), "map.html");
    for (const auto& name : r.written) EXPECT_TRUE(fs::exists(f.target / name)) << name;
    for (const char* name : {"Panoramas/pano3/front.jpg", "Panoramas/pano2/obj10.gif", "Panoramas/pano1/hs7.gif",
                             "Thumb/003.jpg", "images.xml", "OBJ/1.JPG", "OBJ/3.htm", "OBJ/4.htm", "sound/1.mp3",
                             "plan.jpg", "config.xml"})
        EXPECT_TRUE(has(r.written, name)) << name;
    EXPECT_FALSE(fs::exists(f.target / "OBJ" / "5.jpg"));
    EXPECT_FALSE(fs::exists(f.target / "sound" / "2.mp3"));
    EXPECT_FALSE(fs::exists(f.target / "ql_ktx.swf"));

    const auto resources = testing::test_resources();
    EXPECT_EQ(read_bytes(f.target / "Panoramas/pano1/hs1.gif"), std::vector<std::uint8_t>(
        resources("ARROWG5").begin(), resources("ARROWG5").end()));
    EXPECT_EQ(read_text(f.target / "Panoramas/pano1/sound.wav"), "RIFF hall");
    // Panorama 2, whose sound was not set here, gets the DELETE resource as its sound.wav.
    const auto silence = resources("DELETE");
    EXPECT_EQ(read_bytes(f.target / "Panoramas/pano2/sound.wav"), std::vector<std::uint8_t>(silence.begin(), silence.end()));
    EXPECT_NE(read_text(f.target / "OBJ/4.htm").find("\"https://b.example/\""), std::string::npos);
    const std::string config = read_text(f.target / "config.xml");
    EXPECT_NE(config.find("<action objtitle=\"Poster\" url=\"1.JPG\"/>"), std::string::npos);
    EXPECT_NE(config.find("url=\"4.htm\""), std::string::npos);
    EXPECT_NE(config.find("<bgsound>1</bgsound>"), std::string::npos);
    EXPECT_NE(config.find("<plan>plan.jpg</plan>"), std::string::npos);
    // The fixture's pictures are expected to measure 64 by 32.
    EXPECT_NE(config.find("pano_x=\"64\" pano_y=\"32\""), std::string::npos);

    // No staging folder is left beside the export.
    for (const auto& e : fs::directory_iterator(f.folder))
        EXPECT_FALSE(e.path().filename().string().starts_with(".web.export-")) << e.path();
}

TEST(WebExport, PicturesAreTheImageOperationsOwn) {
    ExportFixture f(1, 1024);
    ASSERT_TRUE(f.run().ok());
    const fs::path reference = f.folder / "reference";
    fs::create_directories(reference);
    const fs::path source = f.project.panorama(1).panoramaFile.str();
    // The reference files come from calling the image operations directly on the same source, so
    // the exported bytes must match them exactly.
    ASSERT_TRUE(imaging::write_viewer_images(source, reference).ok());
    ASSERT_TRUE(imaging::MakeThumbnail(source, reference / "thumb.jpg").ok());
    EXPECT_EQ(read_bytes(f.target / "Panoramas/pano1/front.jpg"), read_bytes(reference / "front.jpg"));
    EXPECT_EQ(read_bytes(f.target / "Panoramas/pano1/preload.jpg"), read_bytes(reference / "preload.jpg"));
    EXPECT_EQ(read_bytes(f.target / "Thumb/001.jpg"), read_bytes(reference / "thumb.jpg"));
}

TEST(WebExport, ThumbnailsNeedThreePanoramas) {
    ExportFixture f(2);
    auto request = f.request();
    request.settings.thumbnails = 1;
    const ExportResult r = f.run(request);
    // With only two panoramas the thumbnail setting is cleared and reported, and config.xml says
    // false, yet Thumb/002.jpg is still written.
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.thumbnails_cleared);
    EXPECT_NE(read_text(f.target / "config.xml").find("<thumb>false</thumb>"), std::string::npos);
    EXPECT_TRUE(fs::exists(f.target / "Thumb/002.jpg"));
}

TEST(WebExport, FailuresLeaveThePreviousExportAsItWas) {
    ExportFixture f(2);
    write_text(f.target / "config.xml", "previous");
    write_text(f.target / "notes.txt", "mine");

    // First failure: a panorama's source file is deleted.
    fs::remove(f.project.panorama(2).panoramaFile.str());
    ExportResult r = f.run();
    EXPECT_EQ(r.outcome, ExportResult::Outcome::kFileNotFound);
    EXPECT_TRUE(r.message.starts_with("File not found"));
    EXPECT_EQ(r.caption, "Compile error");

    // Second failure: the source exists but is not a picture. The message is the fixed text, CRLF,
    // then the path.
    write_text(f.project.panorama(2).panoramaFile.str(), "not a picture");
    r = f.run();
    EXPECT_EQ(r.outcome, ExportResult::Outcome::kBadImage);
    EXPECT_EQ(r.message, "Bad format (or size) of the image\r\n" + f.project.panorama(2).panoramaFile.str());

    EXPECT_EQ(read_text(f.target / "config.xml"), "previous");
    // The target still holds only its two earlier entries, config.xml and notes.txt.
    EXPECT_EQ(std::distance(fs::directory_iterator(f.target), fs::directory_iterator()), 2);
    for (const auto& e : fs::directory_iterator(f.folder))
        EXPECT_FALSE(e.path().filename().string().starts_with(".web.export-")) << e.path();

    // A successful export replaces its own files and keeps the others.
    testing::write_panorama(f.project.panorama(2).panoramaFile.str(), 64);
    // With a valid picture the run succeeds and overwrites config.xml, but leaves notes.txt, which
    // the export does not write.
    ASSERT_TRUE(f.run().ok());
    EXPECT_NE(read_text(f.target / "config.xml"), "previous");
    EXPECT_EQ(read_text(f.target / "notes.txt"), "mine");
}

TEST(WebExport, RefusesWhatCannotBeExported) {
    ExportFixture none(0);
    EXPECT_EQ(none.run().outcome, ExportResult::Outcome::kNoPanoramas);
    ExportFixture f(1);
    // Names that leave the folder, go into a subfolder, lack .html, clash with map.html or are
    // empty are refused with kFailed.
    for (const char* name : {"../x.html", "a/b.html", "tour.txt", "map.html", ""}) {
        auto request = f.request();
        request.html_name = name;
        EXPECT_EQ(f.run(request).outcome, ExportResult::Outcome::kFailed) << name;
    }
    // None of the refused runs creates the target folder.
    EXPECT_FALSE(fs::exists(f.target));
}

TEST(WebExport, DiskScriptsCarryTheTourForFileAddresses) {
    ExportFixture f(1);
    auto request = f.request();
    request.disk_scripts = true;
    ASSERT_TRUE(f.run(request).ok());
    const std::string data = read_text(f.target / "tour_data.js");
    EXPECT_TRUE(data.starts_with("tourData(\"\\uFEFF\\x3C?xml"));
    const std::string picture = read_text(f.target / "Panoramas/pano1/front.js");
    // Each picture gets a .js twin that hands its relative path and a base64 data address to
    // tourPicture.
    EXPECT_TRUE(picture.starts_with("tourPicture(\"Panoramas/pano1/front.jpg\", \"data:image/jpeg;base64,/9j/"));
}

TEST(WebExport, CdImagePacksTheTourWithThePageFirst) {
    ExportFixture f(3);
    auto request = f.request();
    request.cd_image = true;
    const ExportResult r = f.run(request);
    ASSERT_TRUE(r.ok()) << r.message;
    // autorun.inf names tour.ico and autorun.exe, which are both written under OutputVTI.
    EXPECT_EQ(read_text(f.target / "OutputVTI/autorun.inf"), "[autorun]\r\nicon=tour.ico\r\nOpen=autorun.exe\r\n");
    EXPECT_TRUE(fs::exists(f.target / "OutputVTI/tour.ico"));
    setup::PackageReader package(f.target / "OutputVTI/autorun.exe");
    ASSERT_TRUE(package.ok()) << package.problem();
    // The package header opens tour.html first, marks the package as a web tour and counts three
    // panoramas.
    EXPECT_EQ(package.header().start_file, "tour.html");
    EXPECT_TRUE(package.header().web_tour);
    EXPECT_EQ(package.header().panorama_count, 3);
    const auto payload = package.check_payload();
    EXPECT_TRUE(payload.sound());
    bool front = false;
    // Paths inside the package use backslashes as separators.
    for (const auto& file : payload.files) front = front || file.name == "Panoramas\\pano2\\front.jpg";
    EXPECT_TRUE(front);
}

}  // namespace
}  // namespace tour::webexport
