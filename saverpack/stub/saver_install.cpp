/*
 * Installs the screen saver carried inside a setup program. install_saver takes the payload's
 * position from find_saver_payload, makes sure the folder exists and asks before replacing a saver
 * already there. It then copies the bytes with pread into an AtomicFile, which it commits as an
 * executable file.
 */
#include "saverpack/stub/saver_install.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/atomic_file.h"

namespace tour::saverpack {

namespace {

SaverInstall failed(std::filesystem::path target, std::string message) {
    return {SaverInstall::Outcome::kFailed, std::move(target), std::move(message)};
}

// Copies `size` bytes from `offset` of `from` into `to`. Empty on success.
std::string copy_bytes(int from, std::uint64_t offset, std::uint64_t size, platform::AtomicFile& to) {
    std::vector<std::uint8_t> buffer(1 << 20);
    while (size > 0) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(size, buffer.size()));
        // pread reads at an explicit offset, so the descriptor's own file position never matters.
        ssize_t n = ::pread(from, buffer.data(), want, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        // Reaching end of file before size bytes are copied means the file is shorter than the
        // payload claimed.
        if (n <= 0) return n < 0 ? std::strerror(errno) : "the setup program ends early";
        if (!to.write(std::span(buffer.data(), static_cast<std::size_t>(n)))) return to.error();
        offset += static_cast<std::uint64_t>(n);
        size -= static_cast<std::uint64_t>(n);
    }
    return {};
}

}  // namespace

std::string saver_file_name(const std::filesystem::path& setup_program) {
    const std::string name = setup_program.filename().string();
    const std::string stem = name.substr(0, name.find('.'));
    return (stem.empty() ? std::string("Screensaver") : stem) + ".scr";
}

SaverInstall install_saver(const std::filesystem::path& setup_program, const SaverPayload& payload,
                           const std::filesystem::path& folder, const std::function<bool()>& confirm_replace) {
    // The target is computed first so that every outcome, failures included, reports where the
    // saver would go.
    const std::filesystem::path target = folder / saver_file_name(setup_program);
    if (!payload.found()) return failed(target, kSaverFileError);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return failed(target, folder.string() + ": " + ec.message());
    // symlink_status makes even a dangling link at the target count as existing, so it too needs
    // confirmation.
    if (std::filesystem::exists(std::filesystem::symlink_status(target, ec)) && !confirm_replace())
        return {SaverInstall::Outcome::kRefused, target, {}};

    // The setup program is opened afresh; payload.offset and payload.size refer to this file's
    // bytes.
    int from = ::open(setup_program.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return failed(target, setup_program.string() + ": " + std::strerror(errno));
    platform::AtomicFile file(target);
    std::string error = file.ok() ? copy_bytes(from, payload.offset, payload.size, file) : file.error();
    ::close(from);
    if (error.empty() && !file.commit(0755)) error = file.error();
    if (!error.empty()) return failed(target, target.string() + ": " + error);
    return {SaverInstall::Outcome::kInstalled, target, kSetupCompleted};
}

}  // namespace tour::saverpack
