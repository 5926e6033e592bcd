// A single-instance lock named after a text: the first program that takes
// it holds it until it ends; a second one learns that it is already held.
// It is a lock file in the user's runtime folder, locked with flock(2), so
// a program that crashes releases it with its last file descriptor.
#pragma once
#include <filesystem>
#include <string_view>

namespace tour::platform {

class SingleInstanceLock {
public:
    enum class Result { Acquired, HeldElsewhere, Unavailable };

    SingleInstanceLock() = default;
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
    ~SingleInstanceLock();

    // Takes the lock named `name` in `folder` (default: the runtime folder).
    // Unavailable: the lock file could not be created at all.
    Result acquire(std::string_view name, const std::filesystem::path& folder = {});
    void release();

    // The lock file that stands for `name`.
    static std::filesystem::path lock_path(std::string_view name, const std::filesystem::path& folder = {});

private:
    int fd_ = -1;
};

}  // namespace tour::platform
