#include "platform/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/own_file.h"

namespace tour::platform {

namespace {

// Only async-signal-safe calls happen between fork and exec: the starter
// may have other threads.
[[noreturn]] void exec_or_report(const char* program, char* const* argv, const char* folder, int report) {
    if (folder && ::chdir(folder) != 0) {
        int e = errno;
        (void)!::write(report, &e, sizeof e);
        ::_exit(127);
    }
    if (std::strchr(program, '/')) ::execv(program, argv);
    else ::execvp(program, argv);
    int e = errno;
    (void)!::write(report, &e, sizeof e);
    ::_exit(127);
}

}  // namespace

std::string start_detached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& folder) {
    const std::string path = program.string();
    if (path.empty()) return "no program to start";
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const std::string where = folder.string();

    // The exec's failure comes back through a pipe that a successful exec
    // closes; the middle process ends at once, so the program is nobody's
    // child to wait for.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return std::strerror(errno);
    pid_t middle = ::fork();
    if (middle < 0) {
        int e = errno;
        ::close(report[0]);
        ::close(report[1]);
        return std::strerror(e);
    }
    if (middle == 0) {
        ::close(report[0]);
        ::setsid();
        pid_t child = ::fork();
        if (child == 0) exec_or_report(path.c_str(), argv.data(), where.empty() ? nullptr : where.c_str(), report[1]);
        if (child < 0) {
            int e = errno;
            (void)!::write(report[1], &e, sizeof e);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (n == static_cast<ssize_t>(sizeof error)) return path + ": " + std::strerror(error);
    return {};
}

std::filesystem::path sibling_program(std::string_view name) { return own_folder() / std::string(name); }

std::string start_sibling(std::string_view name) { return start_detached(sibling_program(name)); }

}  // namespace tour::platform
