/*
 * Renames with renameat2 and RENAME_NOREPLACE, and falls back to a test followed by a plain rename
 * only when the kernel or file system rejects that flag.
 */
#include "platform/rename_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace tour::platform {

std::error_code rename_without_replacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    const int error = errno;
    // Every other error, EEXIST among them, is returned unchanged.
    if (error != EINVAL && error != ENOSYS) return {error, std::generic_category()};
    // A file system without the no-replace flag: test, then rename.
    std::error_code ec;
    // symlink_status counts a dangling link at `to` as existing.
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) return std::make_error_code(std::errc::file_exists);
    std::filesystem::rename(from, to, ec);
    return ec;
}

}  // namespace tour::platform
