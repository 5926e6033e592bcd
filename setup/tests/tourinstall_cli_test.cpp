// The built installer with a package behind it, run as a user would run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

#include "package_files.h"
#include "setup/setup_record.h"
#include "tests/run_program.h"

namespace tour::setup {
namespace {

using namespace testing;
using tour::testing::run_program;
namespace fs = std::filesystem;

// The installer searches its own file for the setup marker: the marker must
// not stand whole anywhere in its bytes, or the search would stop inside it.
TEST(TourinstallProgram, HoldsNoWholeSetupMarker) {
    // TOURINSTALL is the built installer; it must be over 1000 bytes and smaller than
    // kMarkerSearchLimit, so the search covers all of it.
    auto program = read_bytes(TOURINSTALL);
    ASSERT_GT(program.size(), 1000u);
    ASSERT_LT(program.size(), kMarkerSearchLimit);
    // The marker is put together from two pieces and then looked for in the installer's bytes.
    const std::string marker = "Setup_0054_f349" + std::string("_a287_f677");
    EXPECT_EQ(std::search(program.begin(), program.end(), marker.begin(), marker.end()),
              program.end());
}

class TourinstallCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DESKTOP_DIR", (dir / "Desktop").c_str(), 1);
        fs::create_directories(dir / "Desktop");
        // The package is appended to the real installer bytes, so autorun.exe is a runnable
        // installer carrying three files whose stored names use backslashes.
        make_package(dir / "autorun.exe", read_bytes(TOURINSTALL), kProgramTourKind, 0,
                     {{"Harbour.exe", pattern_bytes(70'000, 1)},
                      {"OBJECT\\boat.jpg", pattern_bytes(33'000, 2)},
                      {"SOUND\\waves.wav", pattern_bytes(12, 3)}});
    }
    tour::testing::ProgramResult run(const std::vector<std::string>& args) {
        // Each run starts in the scratch folder, with autorun.exe given by its full path.
        return run_program((dir / "autorun.exe").string(), args, dir.path().string());
    }
    ScratchFolder dir;
};

TEST_F(TourinstallCommandLine, ListsThePackage) {
    auto r = run({"--list"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // The listing gives the header fields, then one "size<TAB>name" line per file in package
    // order; stored names are shown with forward slashes and "OBJECT" as "OBJ".
    EXPECT_EQ(r.out,
              "start file: Harbour.exe\n"
              "type: program tour\n"
              "panoramas: 0\n"
              "files: 3\n"
              "70000\tHarbour.exe\n"
              "33000\tOBJ/boat.jpg\n"
              "12\tSOUND/waves.wav\n");
}

TEST_F(TourinstallCommandLine, InstallsAndReplacesOnlyWithYes) {
    // --target names the parent folder; the tour goes into a subfolder named after the start file
    // without ".exe", here Tours/Harbour.
    auto r = run({"--target", (dir / "Tours").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("OBJ/boat.jpg\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Installing the Virtual Tour completed successfully\n"), std::string::npos);
    const fs::path folder = dir / "Tours" / "Harbour";
    EXPECT_EQ(read_bytes(folder / "Harbour.exe"), pattern_bytes(70'000, 1));
    EXPECT_EQ(read_bytes(folder / "OBJ" / "boat.jpg"), pattern_bytes(33'000, 2));
    EXPECT_EQ(read_bytes(folder / "SOUND" / "waves.wav"), pattern_bytes(12, 3));
    // The installed tour program runs (it is executable), and a launcher is on the desktop.
    EXPECT_EQ(::access((folder / "Harbour.exe").c_str(), X_OK), 0);
    auto launcher = read_bytes(dir / "Desktop" / "Harbour.desktop");
    std::string text(launcher.begin(), launcher.end());
    // For a program tour, the launcher's Exec line is the absolute path of the installed start
    // file.
    EXPECT_NE(text.find("Exec=" + (folder / "Harbour.exe").string() + "\n"), std::string::npos) << text;

    // One installed file is changed; a second run without --yes must leave it and exit with 1,
    // saying "not replaced".
    write_bytes(folder / "SOUND" / "waves.wav", pattern_bytes(5, 9));
    auto kept = run({"--target", (dir / "Tours").string()});
    EXPECT_EQ(kept.exit_code, 1);
    EXPECT_NE(kept.err.find("not replaced"), std::string::npos) << kept.err;
    EXPECT_EQ(read_bytes(folder / "SOUND" / "waves.wav"), pattern_bytes(5, 9));

    // --yes answers the replace question with Yes, so the changed file gets the package's 12 bytes
    // back.
    auto replaced = run({"--target", (dir / "Tours").string(), "--yes"});
    EXPECT_EQ(replaced.exit_code, 0) << replaced.err;
    EXPECT_EQ(read_bytes(folder / "SOUND" / "waves.wav"), pattern_bytes(12, 3));
}

TEST_F(TourinstallCommandLine, UsageErrorsAndHelp) {
    // Each case is a usage error: --target without a value, --yes alone, --list with --target, and
    // an unknown option; each exits with 2 and points at "tourinstall --help".
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--target"}, {"--yes"}, {"--list", "--target", "x"}, {"--bogus"}}) {
        auto r = run(args);
        EXPECT_EQ(r.exit_code, 2) << args[0];
        EXPECT_NE(r.err.find("tourinstall --help"), std::string::npos) << r.err;
    }
    auto help = run({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("--target PARENT"), std::string::npos);
}

// The bare installer, with no package behind it.
TEST(TourinstallProgram, WithoutAPackageTheHeaderIsDamaged) {
    // Without a package appended, --list fails with exit code 1; rfind(..., 0) == 0 checks that
    // stderr starts with the header message.
    auto r = run_program(TOURINSTALL, {"--list"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err.rfind("tourinstall: The File-header is damaged !", 0), 0u) << r.err;
}

TEST_F(TourinstallCommandLine, DamagedPackageIsReportedAndWritesNothing) {
    auto bytes = read_bytes(dir / "autorun.exe");
    // File records sit at the end of the package, kRecordSize bytes each, so this counts back two
    // records from the end.
    std::size_t second = bytes.size() - 2 * kRecordSize;  // the first boat.jpg record
    bytes[second + kLengthOffset + 3] = 0x7f;             // a huge length
    write_bytes(dir / "autorun.exe", bytes);
    ::chmod((dir / "autorun.exe").c_str(), 0755);
    auto r = run({"--target", (dir / "Tours").string()});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("The File is damaged !"), std::string::npos) << r.err;
    // The damage is found before any writing: not even the parent folder Tours is created.
    EXPECT_FALSE(fs::exists(dir / "Tours"));
}

}  // namespace
}  // namespace tour::setup
