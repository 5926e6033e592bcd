/*
 * Opens a path below an already open folder descriptor without following symbolic links or
 * climbing out by "..". open_beneath tries the openat2 system call first. Once the kernel refuses
 * it as missing or forbidden, open_beneath uses the segment walk for the rest of the process. The
 * walk opens each inner folder segment with O_PATH and the last segment with the caller's flags,
 * closing every descriptor it opened along the way. Every entry point adds O_CLOEXEC, and
 * make_folder_beneath creates a folder and then reopens it through open_beneath.
 */
#include "platform/open_beneath.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tour::platform {

namespace {

// The segment-by-segment walk, for kernels (or sandboxes) without openat2.
int walk_beneath(int folder, const char* relative, int flags, mode_t mode) {
    std::string path = relative;
    // An empty name or an absolute one is refused with EXDEV before anything is opened.
    if (path.empty() || path.front() == '/') {
        errno = EXDEV;
        return -1;
    }
    int current = folder;
    std::size_t start = 0;
    while (true) {
        std::size_t end = path.find('/', start);
        // With npos the substr takes the rest of the string; "a/b.txt" gives "a" (end 1), then
        // "b.txt" (end npos).
        std::string segment = path.substr(start, end == std::string::npos ? end : end - start);
        // Only ".." is refused; the descriptor of the previous step is closed first, unless it is
        // the caller's folder.
        if (segment == "..") {
            if (current != folder) ::close(current);
            errno = EXDEV;
            return -1;
        }
        int next;
        if (end == std::string::npos)
            next = ::openat(current, segment.c_str(), flags | O_NOFOLLOW, mode);
        else
            next = ::openat(current, segment.c_str(),
                            O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // errno is kept here because fstatat and close below may overwrite it.
        int saved = errno;
        // O_DIRECTORY with O_NOFOLLOW reports a link as "not a folder".
        struct stat st {};
        // Matches what openat2 reports for a link: a link in a folder position becomes ELOOP
        // instead of ENOTDIR.
        if (next < 0 && saved == ENOTDIR &&
            ::fstatat(current, segment.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(st.st_mode))
            saved = ELOOP;
        // The caller's folder is never closed; only descriptors this walk opened are.
        if (current != folder) ::close(current);
        errno = saved;
        // The last segment's descriptor, or -1 from any step, goes back with the saved errno.
        if (next < 0 || end == std::string::npos) return next;
        current = next;
        start = end + 1;
    }
}

}  // namespace

int open_beneath_by_walk(int folder, const char* relative, int flags, mode_t mode) {
    return walk_beneath(folder, relative, flags | O_CLOEXEC, mode);
}

int open_beneath(int folder, const char* relative, int flags, mode_t mode) {
    // Once set to false it stays false, so later calls go straight to the walk.
    static bool have_openat2 = true;
    if (have_openat2) {
        open_how how{};
        how.flags = static_cast<unsigned long long>(flags | O_CLOEXEC);
        // openat2 rejects a nonzero mode unless O_CREAT or O_TMPFILE is set, so the mode is passed
        // only then.
        how.mode = (flags & (O_CREAT | O_TMPFILE)) ? mode : 0;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
        long fd = ::syscall(SYS_openat2, folder, relative, &how, sizeof how);
        // ENOSYS (old kernel) and EPERM (a sandbox filter) mean openat2 is unusable; any other
        // error is a real answer about the path and is returned as it is.
        if (fd >= 0 || (errno != ENOSYS && errno != EPERM)) return static_cast<int>(fd);
        have_openat2 = false;
    }
    return walk_beneath(folder, relative, flags | O_CLOEXEC, mode);
}

int make_folder_beneath(int folder, const char* name, mode_t mode) {
    // An existing entry is accepted, and the open then refuses it with ELOOP if it is a link or
    // ENOTDIR if it is not a folder.
    if (::mkdirat(folder, name, mode) != 0 && errno != EEXIST) return -1;
    return open_beneath(folder, name, O_RDONLY | O_DIRECTORY, 0);
}

}  // namespace tour::platform
