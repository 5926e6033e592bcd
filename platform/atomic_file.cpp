/*
 * The constructor creates a unique temporary file beside the target, write appends bytes to it,
 * and commit sets the mode, flushes, closes and renames it over the target. The destructor removes
 * the temporary unless commit succeeded. error_ keeps the first failure only. Once it is set, ok()
 * is false, so later writes and commit return false without touching the target.
 * write_file_atomically runs this sequence once.
 */
#include "platform/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tour::platform {

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {
    std::string pattern = target_.string() + ".tmp-XXXXXX";
    // mkstemp rewrites the X's in place, so pattern then holds the real name. On failure temp_
    // stays empty and the destructor unlinks nothing.
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) {
        fail("cannot create " + pattern);
        return;
    }
    temp_ = pattern;
}

AtomicFile::~AtomicFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void AtomicFile::fail(const std::string& what) {
    // errno is read here, so this must be called right after the failing call.
    if (error_.empty()) error_ = what + ": " + std::strerror(errno);
}

bool AtomicFile::write(std::span<const std::uint8_t> bytes) {
    if (!ok()) return false;
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            // An interrupted write is retried, and a short write advances p and continues with the
            // rest.
            if (errno == EINTR) continue;
            fail("cannot write " + target_.string());
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFile::write(std::string_view text) {
    return write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void AtomicFile::start_writeback() {
    // The result of sync_file_range is ignored; commit's fsync still does the real flush.
    if (ok()) ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool AtomicFile::commit(unsigned mode) {
    if (!ok()) return false;
    if (::fchmod(fd_, mode) != 0) fail("cannot set the mode of " + target_.string());
    if (ok() && ::fsync(fd_) != 0) fail("cannot flush " + target_.string());
    // fd_ is cleared before close, so neither ok() nor the destructor uses or closes the
    // descriptor again, even if close fails.
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail("cannot close " + target_.string());
    // A failed fchmod, fsync or close stops here, before the rename, so the target is untouched
    // and the destructor deletes the temporary.
    if (!error_.empty()) return false;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        fail("cannot replace " + target_.string());
        return false;
    }
    committed_ = true;
    return true;
}

std::string write_file_atomically(const std::filesystem::path& target,
                                  std::span<const std::uint8_t> bytes, unsigned mode) {
    AtomicFile f(target);
    if (f.write(bytes) && f.commit(mode)) return {};
    return f.error();
}

}  // namespace tour::platform
