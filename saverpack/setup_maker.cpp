/*
 * Builds a setup program by writing the stub, the marker and a screen saver's bytes into one new
 * executable file, and works out that file's name. make_saver_setup opens the saver first, then
 * streams everything through an AtomicFile and commits it only when every write has succeeded; the
 * first error met is the one reported.
 */
#include "saverpack/setup_maker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/atomic_file.h"
#include "saverpack/stub/file_data_marker.h"

namespace tour::saverpack {

namespace {

MadeSetup failed(MadeSetup::Outcome outcome, std::string message) { return {outcome, std::move(message), 0}; }

// Appends the whole open file `fd` to `out`. Empty on success.
std::string append_file(int fd, platform::AtomicFile& out) {
    // A 1 MiB buffer copies the saver in pieces, so a large saver never sits in memory whole;
    // reads interrupted by a signal are retried.
    std::vector<std::uint8_t> buffer(1 << 20);
    for (;;) {
        ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        if (n == 0) return {};
        if (!out.write(std::span(buffer.data(), static_cast<std::size_t>(n)))) return out.error();
    }
}

}  // namespace

std::filesystem::path setup_target(const std::filesystem::path& chosen) {
    std::string name = chosen.string();
    // A name shorter than four characters can never equal ".exe", so it always gets the suffix,
    // while "a.Exe" keeps its name.
    std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : name;
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    if (tail == ".exe") return chosen;
    return name + ".exe";
}

MadeSetup make_saver_setup(std::span<const std::uint8_t> stub, const std::filesystem::path& saver,
                           const std::filesystem::path& target) {
    int fd = ::open(saver.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st{};
    // A folder or device given as the saver is refused here, before the target is touched.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        std::string why = fd < 0 ? std::strerror(errno) : "not a file";
        if (fd >= 0) ::close(fd);
        return failed(MadeSetup::Outcome::kNoSaver, saver.string() + ": " + why);
    }
    platform::AtomicFile out(target);
    const std::string marker = file_data_marker();
    std::string error;
    if (!out.write(stub) || !out.write(marker)) error = out.error();
    // Skipped when the stub or the marker could not be written, so only the first error survives.
    if (error.empty()) error = append_file(fd, out);
    ::close(fd);
    // The commit runs only after every byte is written and the saver's descriptor is closed; mode
    // 0755 makes the result executable.
    if (error.empty() && !out.commit(0755)) error = out.error();
    if (!error.empty()) return failed(MadeSetup::Outcome::kCannotWrite, target.string() + ": " + error);
    // The reported size is the file's length; for example, a 50,000-byte stub and a 2,000,000-byte
    // saver give 2,050,012.
    return {MadeSetup::Outcome::kWritten, {}, stub.size() + marker.size() + static_cast<std::uint64_t>(st.st_size)};
}

std::string success_message(std::time_t when) {
    std::tm local{};
    ::localtime_r(&when, &local);
    char date[64] = {}, time[32] = {};
    std::strftime(time, sizeof time, "%X", &local);
    std::strftime(date, sizeof date, "%x", &local);
    return std::string("Compile succeeded at ") + time + " on " + date;
}

}  // namespace tour::saverpack
