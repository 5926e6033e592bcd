/*
 * Turns a name into a lock file path and holds an exclusive flock on that file for as long as the
 * descriptor stays open. acquire first releases any lock this object already holds, so calling it
 * again moves to the new name. release unlocks and closes, and the destructor calls release. The
 * file itself is left in place: the lock, not the file's existence, marks the holder.
 */
#include "platform/single_instance.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tour::platform {

namespace {

std::filesystem::path runtime_folder() {
    // An unset or empty XDG_RUNTIME_DIR, or one that is not a folder, falls through to the
    // temporary folder.
    if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) {
        std::error_code ec;
        if (std::filesystem::is_directory(dir, ec)) return dir;
    }
    std::error_code ec;
    auto tmp = std::filesystem::temp_directory_path(ec);
    // /tmp is used when temp_directory_path itself fails.
    return ec ? std::filesystem::path("/tmp") : tmp;
}

}  // namespace

std::filesystem::path SingleInstanceLock::lock_path(std::string_view name,
                                                    const std::filesystem::path& folder) {
    std::string file;
    for (char c : name) {
        // Every other character becomes '_': "my app/1" gives "my_app_1.lock", and since no '/'
        // survives, the name is always one file inside the folder.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-';
        file.push_back(plain ? c : '_');
    }
    return (folder.empty() ? runtime_folder() : folder) / (file + ".lock");
}

SingleInstanceLock::~SingleInstanceLock() { release(); }

SingleInstanceLock::Result SingleInstanceLock::acquire(std::string_view name,
                                                       const std::filesystem::path& folder) {
    release();
    const std::filesystem::path path = lock_path(name, folder);
    // O_CREAT lets the first taker make the file; 0600 keeps it to the user.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return Result::Unavailable;
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return Result::HeldElsewhere;
    }
    fd_ = fd;
    return Result::Acquired;
}

void SingleInstanceLock::release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace tour::platform
