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

// The program's argument vector: its path, then the arguments. The
// strings stay owned by `words`.
std::vector<char*> argument_vector(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    return argv;
}

// Reads the exec's errno from the report pipe; 0 when the exec succeeded
// (the pipe closed without a word).
int exec_error(int report) {
    int error = 0;
    ssize_t n;
    while ((n = ::read(report, &error, sizeof error)) < 0 && errno == EINTR) {
    }
    return n == static_cast<ssize_t>(sizeof error) ? error : 0;
}

enum class Waiting { kUntilEnded, kDetached };

// Starts `program` and reports whether its exec succeeded: the exec's
// failure comes back through a pipe that a successful exec closes. A
// detached program is started by a middle process that ends at once, so
// the program is nobody's child to wait for; otherwise the starter waits
// until the program has ended.
std::string start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& folder, Waiting waiting) {
    const std::string path = program.string();
    if (path.empty()) return "no program to start";
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = argument_vector(words);
    const std::string where = folder.string();

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return std::strerror(errno);
    pid_t child = ::fork();
    if (child < 0) {
        int e = errno;
        ::close(report[0]);
        ::close(report[1]);
        return std::strerror(e);
    }
    if (child == 0) {
        ::close(report[0]);
        if (waiting == Waiting::kDetached) {
            ::setsid();
            pid_t grandchild = ::fork();
            if (grandchild < 0) {
                int e = errno;
                (void)!::write(report[1], &e, sizeof e);
            }
            if (grandchild != 0) ::_exit(0);
        }
        exec_or_report(path.c_str(), argv.data(), where.empty() ? nullptr : where.c_str(), report[1]);
    }
    ::close(report[1]);
    const int error = exec_error(report[0]);
    ::close(report[0]);
    // The program itself, or the middle process that has already ended.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (error != 0) return path + ": " + std::strerror(error);
    return {};
}

}  // namespace

std::string run_and_wait(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& folder) {
    return start(program, arguments, folder, Waiting::kUntilEnded);
}

std::string start_detached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& folder) {
    return start(program, arguments, folder, Waiting::kDetached);
}

std::filesystem::path sibling_program(std::string_view name) { return own_folder() / std::string(name); }

std::string start_sibling(std::string_view name) { return start_detached(sibling_program(name)); }

}  // namespace tour::platform
