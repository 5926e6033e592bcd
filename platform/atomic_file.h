// Writing a file so that a failure never destroys the previous one: the
// bytes go to a temporary name beside the target, which is renamed over
// the target only when everything was written and flushed.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace tour::platform {

class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();  // discards the temporary file unless commit() succeeded
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool ok() const { return fd_ >= 0 && error_.empty(); }
    const std::string& error() const { return error_; }

    bool write(std::span<const std::uint8_t> bytes);
    bool write(std::string_view text);
    // Starts writing what was written so far to the disk, without waiting,
    // so that commit()'s flush of a large file has little left to do.
    void start_writeback();
    // Flushes, sets the mode, and renames over the target. False (with
    // error()) when anything failed; the previous target is then intact.
    bool commit(unsigned mode = 0644);

private:
    void fail(const std::string& what);
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    bool committed_ = false;
    std::string error_;
};

// Convenience: the whole file in one call. Returns an empty string on
// success, otherwise the reason.
std::string write_file_atomically(const std::filesystem::path& target,
                                  std::span<const std::uint8_t> bytes, unsigned mode = 0644);

}  // namespace tour::platform
