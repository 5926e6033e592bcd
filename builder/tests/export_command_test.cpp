/*
 * Runs `ql_ktx export` on a sample tour made by the SAMPLETOUR program in a per-process temporary
 * folder. It checks the printed list of written files, the effect of the page options and config
 * flags, and that usage mistakes exit 2 while project errors exit 1 and leave no output folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/run_program.h"

namespace {

namespace fs = std::filesystem;
using tour::testing::run_program;

std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ExportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, and `remove_all` clears anything left by an
        // earlier run.
        dir = fs::temp_directory_path() / ("export_command_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        const auto made = run_program(SAMPLETOUR, {(dir / "sample").string(), "--width", "256"});
        ASSERT_EQ(made.exit_code, 0) << made.err;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// The first stdout line is the absolute path of the page, followed by each written file on its own
// line. `--full-screen` gives a 100% frame, `--background FF0000` becomes the body colour, and
// `--thumbs` sets the thumb flag in config.xml.
TEST_F(ExportCommand, ExportsTheSampleTourAndPrintsEveryFile) {
    const fs::path web = dir / "web";
    const auto r = run_program(QL_KTX, {"export", (dir / "sample" / "sample.spi").string(), web.string(), "--html",
                                        "tour.html", "--full-screen", "--thumbs", "--background", "FF0000"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with((fs::absolute(web) / "tour.html").string() + "\n"));
    for (const char* name : {"viewer.js", "viewer.css", "config.xml", "images.xml", "map.html", "plan.jpg",
                             "Thumb/004.jpg", "Panoramas/pano4/front.jpg", "OBJ/11.jpg"})
        EXPECT_NE(r.out.find((fs::absolute(web) / name).string() + "\n"), std::string::npos) << name;
    const std::string page = read_text(web / "tour.html");
    EXPECT_NE(page.find("width='100%' height='100%'"), std::string::npos);
    EXPECT_NE(page.find("<body bgcolor='#FF0000'>"), std::string::npos);
    EXPECT_NE(read_text(web / "config.xml").find("<thumb>true</thumb>"), std::string::npos);
}

TEST_F(ExportCommand, UsageAndUserErrors) {
    const std::string project = (dir / "sample" / "sample.spi").string();
    // Each case must exit 2: missing folder or project, window size 13, an html name with "..", a
    // background of "red" (the working case uses six hex digits), and an unknown option.
    const std::vector<std::vector<std::string>> bad_usage = {
        {"export"},
        {"export", project},
        {"export", project, "x", "--window-size", "13"},
        {"export", project, "x", "--html", "../a.html"},
        {"export", project, "x", "--background", "red"},
        {"export", project, "x", "--frobnicate"},
    };
    for (const auto& args : bad_usage) EXPECT_EQ(run_program(QL_KTX, args).exit_code, 2) << args.back();
    const auto missing = run_program(QL_KTX, {"export", (dir / "none.spi").string(), (dir / "x").string()});
    EXPECT_EQ(missing.exit_code, 1);
    // A missing panorama picture makes the export fail with "Compile error: File not found", and
    // the destination folder must not be created.
    fs::remove(dir / "sample" / "QLF" / "garden.jpg");
    const auto broken = run_program(QL_KTX, {"export", project, (dir / "x").string()});
    EXPECT_EQ(broken.exit_code, 1);
    EXPECT_NE(broken.err.find("Compile error: File not found"), std::string::npos) << broken.err;
    EXPECT_FALSE(fs::exists(dir / "x"));
    EXPECT_EQ(run_program(QL_KTX, {"export", "--help"}).exit_code, 0);
}

}  // namespace
