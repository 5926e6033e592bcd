// Opening files below a folder that is already open, so that neither a name
// with ".." nor a symbolic link planted inside the folder can lead outside
// it: the kernel's openat2 with RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS where
// it exists, otherwise a walk of one segment at a time with O_NOFOLLOW.
#pragma once
#include <sys/types.h>

namespace tour::platform {

// Like openat(folder, relative, flags, mode), but fails with EXDEV when
// `relative` would leave `folder` and with ELOOP when any segment is a
// symbolic link. Returns the new descriptor or -1 (errno set).
int open_beneath(int folder, const char* relative, int flags, mode_t mode = 0);

// The same by the segment walk alone (used where openat2 is missing).
int open_beneath_by_walk(int folder, const char* relative, int flags, mode_t mode = 0);

// Opens the folder `name` (one segment) inside `folder`, creating it when
// missing. Returns its descriptor or -1 (errno set; ELOOP for a link).
int make_folder_beneath(int folder, const char* name, mode_t mode = 0755);

}  // namespace tour::platform
