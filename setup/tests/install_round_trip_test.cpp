// Packages written by the shared writer install byte for byte.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "package_files.h"
#include "setup/installer.h"
#include "setup/package_reader.h"

namespace tour::setup {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// The installer bytes put in front of every package here; its 4096 bytes plus the 25-byte marker
// give the payload offset 4121 checked below.
const std::vector<std::uint8_t> kInstaller = pattern_bytes(4096, 99);

// A program tour with the file sizes that sit on the chunk boundaries.
std::vector<FileSpec> program_tour_files() {
    // Sizes sit around the 32767-byte record: 0 gives no record, 1 and 32767 one each, 32768 two,
    // 300001 ten (9 x 32767 = 294903, leaving 5098), 70000 three and 33 x 32767 + 5 thirty-four.
    // The same seeds reappear in expected_files, so each file's bytes can be regenerated.
    return {{"Tour.EXE", pattern_bytes(300'001, 1)},
            {"OBJ\\empty.txt", {}},
            {"OBJ\\one.bin", pattern_bytes(1, 2)},
            {"SOUND\\exact.wav", pattern_bytes(32767, 3)},
            {"MP3\\over.mp3", pattern_bytes(32768, 4)},
            {"OBJECT\\door.jpg", pattern_bytes(5000, 5)},
            {"Tour.spd", pattern_bytes(70'000, 6)},
            {"Tour.spe", pattern_bytes(33 * 32767 + 5, 7)}};
}

// Where each file should land, and with which bytes.
std::map<std::string, std::vector<std::uint8_t>> expected_files() {
    // Names use '/' as files_below reads them back, OBJECT\door.jpg lands under OBJ, and
    // OBJ/empty.txt is absent because an empty file yields no record.
    return {{"Tour.EXE", pattern_bytes(300'001, 1)},
            {"OBJ/one.bin", pattern_bytes(1, 2)},
            {"SOUND/exact.wav", pattern_bytes(32767, 3)},
            {"MP3/over.mp3", pattern_bytes(32768, 4)},
            {"OBJ/door.jpg", pattern_bytes(5000, 5)},
            {"Tour.spd", pattern_bytes(70'000, 6)},
            {"Tour.spe", pattern_bytes(33 * 32767 + 5, 7)}};
}

// Each test gets a fresh scratch folder holding a program-tour package named autorun.exe;
// install() reads it and installs below dir/Programs/.
class InstallRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { make_package(dir / "autorun.exe", kInstaller, 0, 0, program_tour_files()); }

    // questions counts every replace confirmation and is never reset, so a test that calls
    // install() twice sees the running total; last_progress is reset on each call.
    InstallResult install(bool answer_yes = true) {
        PackageReader package(dir / "autorun.exe");
        EXPECT_TRUE(package.ok()) << package.problem();
        InstallRequest request;
        request.parent = (dir / "Programs/").string();
        request.confirm_replace = [&] {
            ++questions;
            return answer_yes;
        };
        // Each progress report must be exactly one more than the last, starting from 1 after the
        // reset below; for this package the final done and the total are both the 52 records.
        request.progress = [&](std::uint64_t done, std::uint64_t total) {
            EXPECT_EQ(done, last_progress + 1);
            last_progress = done;
            progress_total = total;
        };
        last_progress = 0;
        return install_package(package, request);
    }

    ScratchFolder dir;
    int questions = 0;
    std::uint64_t last_progress = 0, progress_total = 0;
};

TEST_F(InstallRoundTrip, HeaderNamesTheTourFromItsStartFile) {
    PackageReader package(dir / "autorun.exe");
    ASSERT_TRUE(package.ok()) << package.problem();
    const auto& h = package.header();
    EXPECT_EQ(h.start_file, "Tour.EXE");
    EXPECT_EQ(h.tour_name, "Tour");
    EXPECT_FALSE(h.web_tour);
    EXPECT_EQ(h.payload_offset, kInstaller.size() + 25);
    // 300001 -> 10 records, 1, 32767 -> 1, 32768 -> 2, 5000 -> 1, 70000 -> 3,
    // 33 x 32767 + 5 -> 34.
    EXPECT_EQ(h.record_count, 10u + 1 + 1 + 2 + 1 + 3 + 34);
    // The writer emits only whole records, so nothing is left over after the last one.
    EXPECT_EQ(h.tail_bytes, 0u);
}

TEST_F(InstallRoundTrip, InstallsEveryFileByteForByte) {
    InstallResult r = install();
    ASSERT_EQ(r.outcome, InstallResult::Outcome::kInstalled) << r.message;
    EXPECT_TRUE(r.complete()) << r.message;
    EXPECT_EQ(r.message, "Installing the Virtual Tour completed successfully");
    // The tour folder is the parent folder joined with the tour name taken from the start file.
    EXPECT_EQ(r.folder, dir / "Programs" / "Tour");
    EXPECT_EQ(questions, 0);
    // Comparing the maps checks names and contents together, so an extra, missing or altered file
    // fails here.
    EXPECT_EQ(files_below(r.folder), expected_files());  // the empty file is not created
    EXPECT_EQ(last_progress, 52u);
    EXPECT_EQ(progress_total, 52u);
    EXPECT_TRUE(fs::is_directory(r.folder / "OBJ"));
    EXPECT_TRUE(r.start_file_written);
    // The tour program is executable, data files are not.
    EXPECT_NE(fs::status(r.folder / "Tour.EXE").permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(fs::status(r.folder / "Tour.spd").permissions() & fs::perms::owner_exec, fs::perms::none);
    // No temporary file is left behind.
    for (const auto& e : fs::recursive_directory_iterator(r.folder))
        EXPECT_EQ(e.path().filename().string().find(".part-"), std::string::npos) << e.path();
}

// The user's own notes.txt must survive, while one.bin made longer and Tour.spd made shorter must
// both come back at exactly the packaged length and bytes.
TEST_F(InstallRoundTrip, SecondInstallReplacesPackagedFilesOnly) {
    ASSERT_TRUE(install().complete());
    const fs::path folder = dir / "Programs" / "Tour";
    write_bytes(folder / "notes.txt", pattern_bytes(10, 42));
    write_bytes(folder / "OBJ" / "one.bin", pattern_bytes(100'000, 43));  // longer than packaged
    write_bytes(folder / "Tour.spd", pattern_bytes(3, 44));               // shorter than packaged

    // "No" leaves everything as it is.
    InstallResult refused = install(false);
    // The folder already exists, so the installer asks once; answering no leaves the shortened
    // Tour.spd untouched.
    EXPECT_EQ(refused.outcome, InstallResult::Outcome::kRefused);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(read_bytes(folder / "Tour.spd"), pattern_bytes(3, 44));

    // "Yes" puts back exactly the packaged content and keeps other files.
    InstallResult again = install(true);
    EXPECT_EQ(questions, 2);
    ASSERT_TRUE(again.complete()) << again.message;
    auto expected = expected_files();
    expected["notes.txt"] = pattern_bytes(10, 42);
    EXPECT_EQ(files_below(folder), expected);
}

// With three panoramas the installer makes PANO1 to PANO3 even though only PANO2 holds a file, and
// no fourth; the tour folder vtour follows the start file vtour.html.
TEST(InstallWebTour, MakesTheWebFoldersAndThePanoramaFolders) {
    ScratchFolder dir;
    make_package(dir / "autorun.exe", kInstaller, kWebTourKind, 3,
                 {{"vtour.html", pattern_bytes(900, 1)},
                  {"Panoramas\\PANO2\\pano.jpg", pattern_bytes(40'000, 2)},
                  {"config.xml", pattern_bytes(77, 3)}});
    PackageReader package(dir / "autorun.exe");
    ASSERT_TRUE(package.ok()) << package.problem();
    EXPECT_TRUE(package.header().web_tour);
    EXPECT_EQ(package.header().panorama_count, 3);
    InstallRequest request;
    request.parent = dir.path();
    InstallResult r = install_package(package, request);
    ASSERT_TRUE(r.complete()) << r.message;
    for (const char* folder : {"OBJ", "Sound", "Panoramas", "Thumb", "Panoramas/PANO1",
                               "Panoramas/PANO2", "Panoramas/PANO3"})
        EXPECT_TRUE(fs::is_directory(dir / "vtour" / folder)) << folder;
    EXPECT_FALSE(fs::exists(dir / "vtour" / "Panoramas" / "PANO4"));
    EXPECT_EQ(read_bytes(dir / "vtour/Panoramas/PANO2/pano.jpg"), pattern_bytes(40'000, 2));
}

// A tour is a web tour when its kind is 2 or its start file is a page: a .exe start with kind 2
// and an .html start with kind 0 both count as web.
TEST(InstallTourType, FollowsTheStartFileAndKind) {
    struct Case { std::string start; std::int32_t kind; bool web; };
    for (const Case& c : {Case{"Tour.EXE", 0, false}, Case{"tour.exe", 2, true},
                          Case{"Saver.scr", 0, false}, Case{"page.html", 0, true},
                          Case{"page.html", 2, true}}) {
        EXPECT_EQ(is_web_tour(c.start, c.kind), c.web) << c.start << " " << c.kind;
    }
}

// A package cut inside its last record installs its whole records and says
// that the end was damaged.
TEST(InstallDamagedTail, InstallsWholeRecordsAndSaysSo) {
    // Tour.exe takes one record and big.bin two (32767 + 7233 bytes); cutting 1000 bytes off the
    // end leaves the last record partial, so tail_bytes is a record size less 1000.
    ScratchFolder dir;
    make_package(dir / "pkg", kInstaller, 0, 0,
                 {{"Tour.exe", pattern_bytes(10, 1)}, {"big.bin", pattern_bytes(40'000, 2)}});
    auto bytes = read_bytes(dir / "pkg");
    bytes.resize(bytes.size() - 1000);
    write_bytes(dir / "pkg", bytes);
    PackageReader package(dir / "pkg");
    ASSERT_TRUE(package.ok());
    EXPECT_EQ(package.header().tail_bytes, kRecordSize - 1000);
    InstallRequest request;
    request.parent = dir.path();
    InstallResult r = install_package(package, request);
    // Only big.bin's first, whole record is written, so the result counts as installed yet not
    // complete, and the message reports damaged bytes.
    EXPECT_EQ(r.outcome, InstallResult::Outcome::kInstalled);
    EXPECT_FALSE(r.complete());
    EXPECT_NE(r.message.find("damaged bytes"), std::string::npos) << r.message;
    EXPECT_EQ(read_bytes(dir / "Tour" / "Tour.exe"), pattern_bytes(10, 1));
    auto whole = pattern_bytes(40'000, 2);
    EXPECT_EQ(read_bytes(dir / "Tour" / "big.bin"),
              std::vector<std::uint8_t>(whole.begin(), whole.begin() + 32767));
}

}  // namespace
}  // namespace tour::setup
