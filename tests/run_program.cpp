/*
 * Starts a program with posix_spawn, with stdin from /dev/null and stdout and stderr sent to
 * temporary files, then waits for it to end. The files are read back into a ProgramResult and
 * deleted afterwards, so nothing stays in the temp folder.
 */
#include "tests/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <filesystem>

extern char** environ;

namespace tour::testing {

namespace {
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

ProgramResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& working_dir) {
    auto tmp = std::filesystem::temp_directory_path();
    // The temp files are named "run_<pid>_out" and "run_<pid>_err" after the test process's id.
    std::string base = (tmp / ("run_" + std::to_string(::getpid()) + "_")).string();
    std::string out_path = base + "out", err_path = base + "err";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With stdin at /dev/null, a child that reads input gets end of file at once and does not
    // wait.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn_file_actions_addchdir_np is a glibc extension; an empty working_dir leaves the
    // child in the caller's folder.
    if (!working_dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, working_dir.c_str());

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    ProgramResult r;
    pid_t pid = 0;
    // The program path is used as given, with no PATH search; argv[0] is that path.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child killed by a signal gets 128 plus the signal number, as shells report it; if
        // spawning fails, exit_code stays -1.
        r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // When spawning fails, the files may not exist, and the streams then read as empty strings.
    r.out = slurp(out_path);
    r.err = slurp(err_path);
    std::remove(out_path.c_str());
    std::remove(err_path.c_str());
    return r;
}

}  // namespace tour::testing
