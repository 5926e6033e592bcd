/*
 * Maps a file read-only and owns the mapping. open() first releases any earlier mapping and then
 * maps the whole regular file privately. close() unmaps; the destructor and move assignment both
 * call it, and moves hand the mapping over and leave the source empty.
 */
#include "package/mapped_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tour::package {

MappedFile::~MappedFile() { close(); }

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      open_(std::exchange(other.open_, false)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        close();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        open_ = std::exchange(other.open_, false);
    }
    return *this;
}

void MappedFile::close() {
    // The const_cast is needed because munmap takes a non-const pointer; with no mapping there is
    // nothing to release.
    if (data_ != nullptr) ::munmap(const_cast<std::uint8_t*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
    open_ = false;
}

std::string MappedFile::open(const std::filesystem::path& path, bool read_all) {
    close();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "cannot open " + path.string() + ": " + std::strerror(errno);
    struct stat st;
    std::string error;
    if (::fstat(fd, &st) != 0) {
        error = "cannot examine " + path.string() + ": " + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = path.string() + " is not a regular file";
    } else if (st.st_size > 0) {
        // MAP_POPULATE reads every page in during the call.
        const int flags = MAP_PRIVATE | (read_all ? MAP_POPULATE : 0);
        void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, flags, fd, 0);
        if (p == MAP_FAILED) {
            error = "cannot map " + path.string() + ": " + std::strerror(errno);
        } else {
            data_ = static_cast<const std::uint8_t*>(p);
            size_ = static_cast<std::size_t>(st.st_size);
        }
    }
    ::close(fd);
    // The descriptor is closed on every path, and the mapping stays valid after that. open_ is set
    // only when there is no error, so a failure leaves is_open() false and bytes() empty.
    open_ = error.empty();
    return error;
}

}  // namespace tour::package
