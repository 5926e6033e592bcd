// saverpack and the setup programs it writes, run as programs.
#include <algorithm>
#include <cstdlib>

#include "saver_files.h"
#include "saverpack/stub/file_data_marker.h"
#include "tests/run_program.h"

namespace tour::saverpack {
namespace {

using namespace testing;
using tour::testing::run_program;

// Byte-wise search for a string anywhere in a buffer.
bool contains(const std::vector<std::uint8_t>& hay, const std::string& needle) {
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

// The stub searches its own file for the marker: the marker must not stand
// whole in it, or the search would stop inside the stub.
TEST(InstallerStub, HoldsNoWholeMarker) {
    // SAVERSTUB and SAVERPACK are the paths of the built programs.
    const auto stub = read_bytes(SAVERSTUB);
    ASSERT_GT(stub.size(), 1000u);
    EXPECT_FALSE(contains(stub, file_data_marker()));
    // The marker's first piece is present, so the whole marker's absence is not merely a missing
    // string.
    EXPECT_TRUE(contains(stub, "$QL_FILE"));  // the pieces are there
    // The scan itself works: a marker planted in a copy is found.
    auto planted = stub;
    const auto marker = file_data_marker();
    // Planting the marker in a copy shows that contains does find it, so the negative check above
    // is not a search that could never succeed.
    planted.insert(planted.begin() + static_cast<std::ptrdiff_t>(planted.size() / 2), marker.begin(), marker.end());
    EXPECT_TRUE(contains(planted, marker));
}

class SaverpackCommand : public ::testing::Test {
protected:
    // HOME points into the scratch folder, so the stub looks only at this test's settings file.
    // The tree holds savers of 70,000 and 12,000 bytes and one .txt file.
    void SetUp() override {
        ::setenv("HOME", (dir / "home").c_str(), 1);
        fs::create_directories(dir / "home");
        write_bytes(dir / "tours/Harbour.SCR", pattern_bytes(70'000, 1));
        write_bytes(dir / "tours/old/tiny.scr", pattern_bytes(12'000, 2));
        write_bytes(dir / "tours/readme.txt", pattern_bytes(10, 3));
    }
    ScratchFolder dir;
};

TEST_F(SaverpackCommand, SearchListsTheSaversAndASummary) {
    auto r = run_program(SAVERPACK, {"--search", (dir / "tours").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string top = (dir / "tours").string();
    // rfind at position 0 is a starts-with check: the first line of output is the Harbour entry.
    EXPECT_EQ(r.out.rfind("Harbour.SCR\t" + top + "/\t         70,000\t", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("tiny.scr\t" + top + "/old/\t         12,000\t"), std::string::npos);
    // The default pattern *.SCR also matches tiny.scr: 2 found, 70,000 + 12,000 = 82,000 bytes.
    EXPECT_NE(r.out.find("\nFound: 2\n 2 *.SCR in "), std::string::npos);
    EXPECT_NE(r.out.find(" sec. with a total size of 82,000 bytes.\n"), std::string::npos);

    r = run_program(SAVERPACK, {"--search", (dir / "tours").string(), "--pattern", "*.txt"});
    EXPECT_NE(r.out.find("\nFound: 1\n 1 *.txt in "), std::string::npos) << r.out;
}

TEST_F(SaverpackCommand, MadeSetupProgramInstallsTheSaver) {
    auto r = run_program(SAVERPACK, {"--make", (dir / "tours/Harbour.SCR").string(), (dir / "Harbour").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // OUT had no extension, so the made program gets .exe added.
    EXPECT_EQ(r.out.rfind((dir / "Harbour.exe").string() + "\nCompile succeeded at ", 0), 0u) << r.out;
    // The carried stub, byte for byte, then the marker and the saver.
    const auto setup = read_bytes(dir / "Harbour.exe");
    // The setup program is the stub unchanged, then the marker, then the saver.
    EXPECT_EQ(setup, joined(joined(read_bytes(SAVERSTUB), file_data_marker()), pattern_bytes(70'000, 1)));

    r = run_program((dir / "Harbour.exe").string(), {"--target", (dir / "opt").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(read_bytes(dir / "opt/Harbour.scr"), pattern_bytes(70'000, 1));
    EXPECT_NE(r.out.find("Screen Saver setup successfully completed!"), std::string::npos);
    EXPECT_NE(r.out.find("Start it with: " + (dir / "opt/Harbour.scr").string() + " /s"), std::string::npos);

    // Once more: replaced only with --yes; with the daemon's settings file
    // the saver is listed there.
    r = run_program((dir / "Harbour.exe").string(), {"--target", (dir / "opt").string()});
    // Without --yes the existing saver is kept and the exit code is 1.
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("not replaced (--yes replaces it)"), std::string::npos) << r.err;
    // A minimal list with one entry; the replacing run with --yes also registers the saver in it.
    const std::string settings = "programs:\t\\\n\tmaze -root \\n\n";
    write_bytes(dir / "home/.xscreensaver", std::vector<std::uint8_t>(settings.begin(), settings.end()));
    r = run_program((dir / "Harbour.exe").string(), {"--target", (dir / "opt").string(), "--yes"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(read_text(dir / "home/.xscreensaver").find("\"Harbour\"  " + (dir / "opt/Harbour.scr").string() + " /s"),
              std::string::npos);
}

TEST_F(SaverpackCommand, SetupOfASmallSaverIsRefusedByTheStub) {
    auto r = run_program(SAVERPACK, {"--make", (dir / "tours/old/tiny.scr").string(), (dir / "Tiny.EXE").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // --make accepts a 12,000-byte saver, but that is under the stub's 20,000-byte minimum.
    r = run_program((dir / "Tiny.EXE").string(), {"--target", (dir / "opt").string()});
    EXPECT_EQ(r.exit_code, 1);
    // The error text starts with the setup program's own file name.
    EXPECT_EQ(r.err, "Tiny.EXE: Screen Saver file Error\n");
    EXPECT_FALSE(fs::exists(dir / "opt"));
}

TEST_F(SaverpackCommand, UsageAndUserErrors) {
    const struct {
        std::vector<std::string> args;
        int exit_code;
        std::string message;
    } cases[] = {
        {{"--search"}, 2, "saverpack: --search takes"},
        {{"--search", "/x", "--pattern"}, 2, "saverpack: --search takes"},
        {{"--make", "a.scr"}, 2, "saverpack: --make takes"},
        {{"--frobnicate"}, 2, "saverpack: unknown argument"},
        {{"--search", (dir / "nowhere").string()}, 1, "saverpack: " + (dir / "nowhere").string() + ": no such folder"},
        {{"--make", (dir / "none.scr").string(), (dir / "x").string()}, 1, "saverpack: " + (dir / "none.scr").string()},
    };
    // Usage errors exit with 2 and user errors with 1, and every message starts with the program's
    // name.
    for (const auto& c : cases) {
        auto r = run_program(SAVERPACK, c.args);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.message;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    }
    // The failed --make left no output file behind.
    EXPECT_FALSE(fs::exists(dir / "x.exe"));
    auto help = run_program(SAVERPACK, {"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("--make SAVER.scr OUT[.exe]"), std::string::npos);
    auto stub_help = run_program(SAVERSTUB, {"--help"});
    EXPECT_EQ(stub_help.exit_code, 0);
    // The stub rejects an unknown argument with usage exit code 2.
    EXPECT_EQ(run_program(SAVERSTUB, {"--bogus"}).exit_code, 2);
}

}  // namespace
}  // namespace tour::saverpack
