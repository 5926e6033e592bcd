/*
 * Checks the two ways of starting a program, start_detached and run_and_wait. Each takes the
 * program, its arguments and an optional working folder, and returns an empty string when the
 * program started, else "program: reason" built from strerror, or a fixed text for an empty name.
 * Helper scripts write what they received into a file the test reads back. The tests also check
 * that neither way leaves a child process for this process to wait for.
 */
#include "platform/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "platform/own_file.h"

namespace tour::platform {
namespace {

namespace fs = std::filesystem;

// Polls for at most 500 times 10 ms, about 5 s, then waits 20 ms more; returns an empty string
// when the file never appears.
std::string wait_for_file(const fs::path& file) {
    for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StartDetached, RunsTheProgramInItsFolderAndLeavesNoChildBehind) {
    // The process id in the name keeps runs that happen at the same time apart.
    const fs::path dir = fs::temp_directory_path() / ("process_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "work");
    {
        std::ofstream script(dir / "record.sh");
        // The script writes to a temporary file and renames it, so the output file appears only
        // once it is complete.
        script << "#!/bin/sh\nsleep 0.2\necho \"$1|$2|$(pwd)\" > \"$3.tmp\" && mv \"$3.tmp\" \"$3\"\n";
    }
    fs::permissions(dir / "record.sh", fs::perms::owner_all);
    const auto started = std::chrono::steady_clock::now();
    // "one two" must arrive as a single argument, with no splitting by a shell.
    EXPECT_EQ(start_detached(dir / "record.sh", {"one two", "/s", (dir / "out").string()}, dir / "work"), "");
    // It did not wait for the program's 0.2 s.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150));
    EXPECT_EQ(wait_for_file(dir / "out"), "one two|/s|" + (dir / "work").string() + "\n");
    // The program is nobody's child: there is nothing to wait for.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    fs::remove_all(dir);
}

TEST(StartDetached, ReportsWhatCouldNotBeStarted) {
    EXPECT_NE(start_detached("/no/such/program"), "");
    EXPECT_NE(start_detached("/bin/sh", {}, "/no/such/folder"), "");
    // A bare name is looked up in PATH, and one found nowhere is reported.
    EXPECT_NE(start_detached("no-such-program-in-path-at-all"), "");
    // An empty program name is refused.
    EXPECT_NE(start_detached(""), "");
}

TEST(RunAndWait, ReturnsWhenTheProgramHasEndedAndLeavesNoChild) {
    const fs::path dir = fs::temp_directory_path() / ("run_wait_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "work");
    {
        std::ofstream script(dir / "record.sh");
        script << "#!/bin/sh\nsleep 0.3\necho \"$1|$(pwd)\" > \"$2\"\nexit 3\n";
    }
    fs::permissions(dir / "record.sh", fs::perms::owner_all);
    const auto started = std::chrono::steady_clock::now();
    // A program that ran is reported as run, whatever its exit status.
    EXPECT_EQ(run_and_wait(dir / "record.sh", {"a b", (dir / "out").string()}, dir / "work"), "");
    // Taking at least the script's 0.3 s shows that the call waited for the program to end.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    std::ifstream in(dir / "out");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a b|" + (dir / "work").string() + "\n");
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);

    // A file without the right to run, a missing one, a missing folder.
    fs::permissions(dir / "record.sh", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(run_and_wait(dir / "record.sh"), "");
    EXPECT_NE(run_and_wait(dir / "none.exe"), "");
    // A missing working folder makes the start fail even for a program that exists.
    EXPECT_NE(run_and_wait("/bin/true", {}, dir / "no-folder"), "");
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    fs::remove_all(dir);
}

// Both ways of starting say why a program could not start, in the same
// words, and leave no child behind.
TEST(Process, BothWaysReportWhyAProgramCouldNotStart) {
    const fs::path dir = fs::temp_directory_path() / ("process_fail_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "plain.sh") << "#!/bin/sh\n";
    fs::permissions(dir / "plain.sh", fs::perms::owner_read | fs::perms::owner_write);
    struct Case {
        std::string program;
        fs::path folder;
        std::string reason;
    };
    // Reasons are built from strerror, so the expected texts match whatever language the C library
    // uses.
    const std::string missing = std::strerror(ENOENT);
    const Case cases[] = {
        {"/no/such/program", {}, "/no/such/program: " + missing},
        {(dir / "plain.sh").string(), {}, (dir / "plain.sh").string() + ": " + std::strerror(EACCES)},
        {"/bin/sh", dir / "no-folder", "/bin/sh: " + missing},
        {"no-such-program-in-path-at-all", {}, "no-such-program-in-path-at-all: " + missing},
        {"", {}, "no program to start"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(start_detached(c.program, {}, c.folder), c.reason) << "detached " << c.program;
        EXPECT_EQ(run_and_wait(c.program, {}, c.folder), c.reason) << "waiting " << c.program;
    }
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    fs::remove_all(dir);
}

TEST(StartDetached, SiblingsLiveInTheProgramsOwnFolder) {
    // A sibling is the given name joined to the folder of the running program.
    EXPECT_EQ(sibling_program("Dirmend"), own_folder() / "Dirmend");
    EXPECT_NE(start_sibling("no-such-sibling"), "");
}

}  // namespace
}  // namespace tour::platform
