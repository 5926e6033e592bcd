// Dirmend's command line, run as a program; what it writes is read back by
// `ql_ktx dump`, the builder's own reading of a project file.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/run_program.h"

namespace {

using tour::testing::run_program;
namespace fs = std::filesystem;
using nlohmann::json;

// The samples are only read: tests that rewrite a project copy it into dir_ first.
const fs::path kSamples = fs::path(TOUR_SOURCE_DIR) / "project/tests/corpus";

class DirmendCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process and test name, so parallel runs do not share files; it is removed
        // first to clear what an aborted earlier run left behind.
        dir_ = fs::temp_directory_path() / ("dirmend_cli_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string slurp(const fs::path& file) {
        std::ifstream f(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // Runs the builder's own reader as a separate program and parses its JSON output. A non-zero
    // exit is recorded as a failure, but parsing is still attempted.
    static json dump(const fs::path& project) {
        auto r = run_program(QL_KTX, {"dump", project.string()});
        EXPECT_EQ(r.exit_code, 0) << r.err;
        return json::parse(r.out);
    }
    fs::path dir_;
};

TEST_F(DirmendCommand, RewrittenProjectReadsBackWithOnlyThePathsMoved) {
    fs::copy_file(kSamples / "full.spi", dir_ / "full.spi");
    // "-o moved" has no extension, and the read-back below opens moved.spi, so the command adds
    // ".spi". The folders are given both with and without a trailing separator.
    auto r = run_program(DIRMEND, {(dir_ / "full.spi").string(), "--panoramas", "/srv/new pano/",
                                   "--background", "/srv/music", "--objects", "/srv/obj", "-o",
                                   (dir_ / "moved").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // One line per option, in the order given, with the count of changed lines; "1 line" is
    // singular.
    EXPECT_EQ(r.out,
              "Panoramas: 2 lines now in /srv/new pano\n"
              "BackGr sound: 1 line now in /srv/music\n"
              "Objects: 2 lines now in /srv/obj\n");
    EXPECT_EQ(slurp(dir_ / "full.spi"), slurp(kSamples / "full.spi"));  // -o leaves the source alone

    // What the builder reads is the original project with these paths moved.
    json expected = dump(kSamples / "full.spi");
    // Every panorama moves whatever its old folder (rebuild), while an object moves only when it
    // was in the objects' current folder (replace).
    for (auto& p : expected["panoramas"]) {
        std::string name = fs::path(p["panoramaFile"].get<std::string>()).filename();
        p["panoramaFile"] = "/srv/new pano/" + name;
        for (auto& o : p["objects"])
            if (o["file"] == "/home/me/tour/picture.jpg") o["file"] = "/srv/obj/picture.jpg";
    }
    // Only the first background sound was in the current background folder, so only it is expected
    // to move.
    expected["backgroundSounds"][0] = "/srv/music/music.mp3";
    EXPECT_EQ(dump(dir_ / "moved.spi"), expected);
}

TEST_F(DirmendCommand, RebuiltLocalPathsAreAbsoluteAndTheModeStays) {
    fs::copy_file(kSamples / "local.spi", dir_ / "local.spi");
    auto r = run_program(DIRMEND, {(dir_ / "local.spi").string(), "--panoramas", "/srv/pano"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string text = slurp(dir_ / "local.spi");
    // The mode line is left as LOCAL; only the panorama lines get absolute paths.
    EXPECT_NE(text.find("##QL_EXE \t= LOCAL\r\n"), std::string::npos);
    EXPECT_NE(text.find("##QL_QLF \t= /srv/pano/pano2.jpg\r\n"), std::string::npos);
    // The builder takes the absolute paths as they are, the others still
    // from the project's folder.
    json j = dump(dir_ / "local.spi");
    EXPECT_EQ(j["pathMode"], "LOCAL");
    EXPECT_EQ(j["panoramas"][0]["panoramaFile"], "/srv/pano/pano1.jpg");
    // The sound keeps its relative path, which the builder resolves against the project's folder
    // dir_.
    EXPECT_EQ(j["panoramas"][0]["soundFile"], (dir_ / "WAV/s1.wav").string());
    // No temporary file is left beside the project.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(DirmendCommand, ProjectAlonePrintsTheFolders) {
    auto r = run_program(DIRMEND, {(kSamples / "full.spi").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // Each kind's folder is tab-separated, in the window's order, and "-" stands where a kind has
    // no folder (videos here).
    EXPECT_EQ(r.out,
              "Panoramas\t/home/me/tour\nAudio Speech\t/home/me/tour\nBackGr sound\t/home/me/tour\n"
              "Map image\t/home/me/tour\nObjects\t/home/me/tour\nAVI,MPG\t-\n");
}

TEST_F(DirmendCommand, UsageAndUserErrors) {
    const std::string project = (kSamples / "full.spi").string();
    // Usage mistakes exit with 2 and file errors with 1; `message` is only the start of what is
    // written to stderr.
    struct Case {
        std::vector<std::string> args;
        int exit_code;
        std::string message;
    } cases[] = {
        {{project, "--pictures", "/x"}, 2, "Dirmend: unknown option '--pictures'"},
        {{project, "--map"}, 2, "Dirmend: --map needs a value"},
        {{"--map", "/x"}, 2, "Dirmend: no project file given"},
        {{project, project}, 2, "Dirmend: one project file only"},
        {{project, "-o", "out.spi"}, 2, "Dirmend: -o goes with a folder option"},
        {{(dir_ / "missing.spi").string(), "--map", "/x"}, 1, "Dirmend: " + (dir_ / "missing.spi").string() + ": No such file"},
        {{dir_.string(), "--map", "/x"}, 1, "Dirmend: " + dir_.string() + ": is a folder"},
        {{project, "--map", "/x", "-o", (dir_ / "no/such/folder/out.spi").string()}, 1, "Dirmend: "},
    };
    for (const auto& c : cases) {
        auto r = run_program(DIRMEND, c.args);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.message;
        // rfind(message, 0) == 0 is a prefix test, so the system's text after the expected start
        // may vary. The last case checks only "Dirmend: ", because that message comes from the
        // failed write.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    }
    // --help is no error: it exits with 0 and prints the usage to stdout.
    auto help = run_program(DIRMEND, {"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("--panoramas DIR"), std::string::npos);
}

}  // namespace
