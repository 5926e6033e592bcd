// ql_ktx dump and ql_ktx resave, run as programs.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/run_program.h"

using tour::testing::run_program;
namespace fs = std::filesystem;

namespace {

// Sample projects and the media paths they name; dump prints paths resolved against this folder.
const fs::path kSamples = fs::path(TOUR_SOURCE_DIR) / "project/tests/corpus";

class ProjectCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // Both the process id and the test name go into the folder name, so each test gets its own
        // folder; remove_all clears leftovers from an earlier run with the same name.
        dir_ = fs::temp_directory_path() / ("project_commands_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Binary mode keeps the "\r\n" line ends that the resave checks look for.
    static std::string slurp(const fs::path& file) {
        std::ifstream f(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
};

TEST_F(ProjectCommands, DumpPrintsTheModelAsJson) {
    auto r = run_program(QL_KTX, {"dump", (kSamples / "local.spi").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // ordered_json keeps the printed key order, so the first and last key checks test the output's
    // order.
    auto j = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(j.begin().key(), "pathMode");
    EXPECT_EQ(j["pathMode"], "LOCAL");
    EXPECT_EQ(j["viewAngle"], 75);
    EXPECT_EQ(j["titleInfo"]["email"], "me@example.org");
    EXPECT_EQ(j["mapImageFile"], (kSamples / "MAP/map.jpg").string());
    ASSERT_EQ(j["panoramas"].size(), 2u);
    const auto& first = j["panoramas"][0];
    EXPECT_EQ(first["number"], 1);
    EXPECT_EQ(first["panoramaFile"], (kSamples / "QLF/pano1.jpg").string());
    EXPECT_EQ(first["initialYaw"], -169);
    // Line breaks inside texts stay "\r\n" in the JSON.
    EXPECT_EQ(first["infoText"], "First line\r\nsecond line");
    EXPECT_EQ(first["mapPoint"]["x"], 65535);
    EXPECT_EQ(first["mapPoint"]["y"], 65535);
    EXPECT_EQ(first["pitch"], -70.0);
    EXPECT_EQ(first["compass"], -170);
    EXPECT_EQ(first["hotSpots"].size(), 7u);
    EXPECT_EQ(first["hotSpots"][2]["column"], 400);
    EXPECT_EQ(first["hotSpots"][2]["rowFromBottom"], 301);
    EXPECT_EQ(first["hotSpots"][2]["target"], 2);
    EXPECT_EQ(first["hotSpots"][2]["name"], "to 2");
    EXPECT_EQ(first["hotSpots"][0]["ways"][0]["name"], "pano1");
    EXPECT_EQ(first["objects"][3]["longText"], "Main text\r\nsecond line");
    EXPECT_EQ(first["objects"][9]["file"], "http://example.org/page.htm");
    // An empty object file is printed as an empty string rather than being left out.
    EXPECT_EQ(first["objects"][0]["file"], "");
    EXPECT_EQ(first["moviePoints"][0]["p5"], 1);
    // The "#empty" sound marker is printed as stored, not resolved as a path.
    EXPECT_EQ(j["panoramas"][1]["soundFile"], "#empty");
    EXPECT_EQ(j["panoramas"][1]["pitch"], 0.1);
    EXPECT_EQ(j["backgroundSounds"][0], (kSamples / "BGSOUND/music.mp3").string());
    EXPECT_EQ((--j.end()).key(), "backgroundSounds");
}

TEST_F(ProjectCommands, DumpShowsOlderTextsAsWindows1252) {
    // Byte 0xE9 is é in Windows-1252; dump prints it as the UTF-8 pair C3 A9, and the QL_N22 line
    // appears as firstName.
    std::ofstream(dir_ / "old.spi", std::ios::binary) << "##QL_N22 = Caf\xE9\r\n";
    auto r = run_program(QL_KTX, {"dump", (dir_ / "old.spi").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["firstName"], "Caf\xC3\xA9");
}

TEST_F(ProjectCommands, ResaveChangesThePathMode) {
    fs::path local = dir_ / "local.spi", full = dir_ / "full.spi";
    // --local stores paths relative to the project folder with backslashes, as in
    // "\QLF\pano1.jpg".
    auto r = run_program(QL_KTX, {"resave", (kSamples / "full.spi").string(), local.string(), "--local"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::string text = slurp(local);
    EXPECT_NE(text.find("##QL_EXE = LOCAL\r\n"), std::string::npos);
    EXPECT_NE(text.find("##QL_QLF = \\QLF\\pano1.jpg\r\n"), std::string::npos);

    r = run_program(QL_KTX, {"resave", local.string(), full.string(), "--full"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // --full resolves the relative path against the folder of the file being read (dir_), not the
    // corpus folder.
    EXPECT_NE(slurp(full).find("##QL_QLF = " + (dir_ / "QLF/pano1.jpg").string() + "\r\n"), std::string::npos);

    // Without a flag the file keeps its own mode, so FULL stays FULL even under the name
    // local.spi.
    r = run_program(QL_KTX, {"resave", full.string(), local.string()});  // keeps its own mode
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(slurp(local).find("##QL_EXE = FULL\r\n"), std::string::npos);
}

TEST_F(ProjectCommands, ErrorsAndBadUsage) {
    fs::path out = dir_ / "out.spi";
    // The "keep" content shows later that no failing case overwrote this file.
    std::ofstream(out) << "keep";
    struct Case {
        std::vector<std::string> args;
        int exit_code;
    } cases[] = {
        {{"dump", (dir_ / "missing.spi").string()}, 1},
        {{"dump", dir_.string()}, 1},
        {{"dump"}, 2},
        {{"dump", "a.spi", "b.spi"}, 2},
        {{"resave", (dir_ / "missing.spi").string(), out.string()}, 1},
        {{"resave", (kSamples / "full.spi").string(), (dir_ / "no/such/dir.spi").string()}, 1},
        {{"resave", (kSamples / "full.spi").string()}, 2},
        {{"resave", "a.spi", "b.spi", "--both"}, 2},
        {{"resave", "a.spi", "b.spi", "--local", "--full"}, 2},
    };
    for (const auto& c : cases) {
        auto r = run_program(QL_KTX, c.args);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_FALSE(r.err.empty());
        // Failures write only to stderr.
        EXPECT_TRUE(r.out.empty());
    }
    // The missing-input resave named out.spi as its output but left it untouched.
    EXPECT_EQ(slurp(out), "keep");
    // Each subcommand's --help exits 0 and prints its usage on stdout.
    for (const char* command : {"dump", "resave"}) {
        auto r = run_program(QL_KTX, {command, "--help"});
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_NE(r.out.find("Usage: ql_ktx"), std::string::npos);
    }
}

}  // namespace
