// ql_ktx check, run as a program: lines, JSON, exit codes, and the sample tour.
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "builder/check/tests/check_files.h"
#include "project/project_file.h"
#include "tests/run_program.h"

namespace {

using tour::check::testing::CheckFolder;
using tour::testing::run_program;
namespace fs = std::filesystem;

// Saves the project as tour.spi inside the test folder. The empty-error check is non-fatal, so a
// failed save shows up as a later mismatch.
std::string save(const tour::project::TourProject& p, const CheckFolder& dir) {
    const std::string file = dir.file("tour.spi");
    EXPECT_EQ(tour::project::ProjectWriter(p).save(file), "");
    return file;
}

// A clean project exits 0 with nothing on stdout or stderr.
TEST(CheckCommand, CleanProjectPrintsNothing) {
    CheckFolder dir;
    auto r = run_program(QL_KTX, {"check", save(dir.clean_project(), dir)});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

// Index 3 of the hot spots is reported as "hot spot 4". A target of 7 in a two-panorama project is
// an error, and an object without a name is only a warning.
TEST(CheckCommand, ErrorsExitOneAndWarningsAloneExitZero) {
    CheckFolder dir;
    auto p = dir.clean_project();
    p.panorama(2).hotSpots[3].target = 7;
    p.panorama(1).objects[6].file.set("nameless.jpg");
    auto r = run_program(QL_KTX, {"check", save(p, dir)});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out,
              "warning: panorama 1 (pano1): object 6 has no name, so it opens nothing\n"
              "error: panorama 2 (pano2): hot spot 4 leads to panorama 7, but the project has 2\n");

    // Pointing the hot spot at panorama 1 removes the error, and the remaining warning alone gives
    // exit 0.
    p.panorama(2).hotSpots[3].target = 1;
    r = run_program(QL_KTX, {"check", save(p, dir)});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "warning: panorama 1 (pano1): object 6 has no name, so it opens nothing\n");
}

// The JSON output carries error and warning counts plus entries. A project-wide entry uses
// panorama 0 and an empty name. A hot spot of panorama 2 targeting 2 is reported as leading back
// to its own panorama.
TEST(CheckCommand, JsonListsTheEntries) {
    CheckFolder dir;
    auto p = dir.clean_project();
    p.add_background_sound(dir.file("gone.mp3"));
    p.panorama(2).hotSpots[3].target = 2;
    auto r = run_program(QL_KTX, {"check", save(p, dir), "--json"});
    EXPECT_EQ(r.exit_code, 1);
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["errors"], 2);
    EXPECT_EQ(j["warnings"], 0);
    ASSERT_EQ(j["entries"].size(), 2u);
    EXPECT_EQ(j["entries"][0], nlohmann::json({{"severity", "error"},
                                               {"panorama", 0},
                                               {"name", ""},
                                               {"message", "background sound 2 not found: " + dir.file("gone.mp3")}}));
    EXPECT_EQ(j["entries"][1]["panorama"], 2);
    EXPECT_EQ(j["entries"][1]["name"], "pano2");
    EXPECT_EQ(j["entries"][1]["message"], "hot spot 4 leads back to this panorama");
}

// Panorama 1 gets a 256 x 128 picture. The plain check reports nothing, while `--web` warns that
// panorama 2 (128 x 64) differs from panorama 1. The option is also accepted before the file.
TEST(CheckCommand, WebAddsTheSizeCheck) {
    CheckFolder dir;
    auto p = dir.clean_project();
    dir.picture("large.jpg", 256, 128);
    p.panorama(1).panoramaFile.set(dir.file("large.jpg"));
    const std::string spi = save(p, dir);
    EXPECT_EQ(run_program(QL_KTX, {"check", spi}).out, "");
    auto r = run_program(QL_KTX, {"check", "--web", spi});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_TRUE(r.out.starts_with("warning: panorama 2 (pano2): the picture is 128 x 64 but panorama 1 is 256 x 128"))
        << r.out;
}

// Exit 2 for usage errors: no file, two files, or an unknown option. Help exits 0. A missing
// project exits 1 with nothing on stdout and exactly one "ql_ktx: " line on stderr.
TEST(CheckCommand, UsageAndUnreadableProject) {
    CheckFolder dir;
    EXPECT_EQ(run_program(QL_KTX, {"check"}).exit_code, 2);
    EXPECT_EQ(run_program(QL_KTX, {"check", "a.spi", "b.spi"}).exit_code, 2);
    EXPECT_EQ(run_program(QL_KTX, {"check", "a.spi", "--fast"}).exit_code, 2);
    auto help = run_program(QL_KTX, {"check", "--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("Usage: ql_ktx check PROJECT.spi"), std::string::npos);
    auto r = run_program(QL_KTX, {"check", dir.file("none.spi")});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("ql_ktx: ")) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

// The sample generator builds a tour at width 1024, and `check --web` must find nothing in it.
TEST(CheckCommand, SampleTourIsClean) {
    CheckFolder dir;
    auto made = run_program(SAMPLETOUR, {dir.file("sample"), "--width", "1024"});
    ASSERT_EQ(made.exit_code, 0) << made.err;
    auto r = run_program(QL_KTX, {"check", "--web", dir.file("sample/sample.spi")});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

}  // namespace
