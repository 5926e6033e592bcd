#include "builder/check/file_probe.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tour::check {

namespace {

// Most headers lie in the first 64 KiB; camera files with large metadata
// blocks get larger reads. A picture whose size is not known after 16 MiB
// counts as one that does not decode.
constexpr std::size_t kHeadSizes[] = {64 * 1024, 1024 * 1024, 16 * 1024 * 1024};

class OpenFile {
public:
    // O_NONBLOCK: a named pipe in the project's place must not stall the check.
    explicit OpenFile(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
        if (fd_ < 0) {
            state_ = (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) ? FileState::kMissing
                                                                                   : FileState::kUnreadable;
            return;
        }
        struct stat st;
        if (::fstat(fd_, &st) != 0) state_ = FileState::kUnreadable;
        else if (!S_ISREG(st.st_mode)) state_ = FileState::kNotAFile;
    }
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    FileState state() const { return state_; }

    // The first `count` bytes (fewer at the end of the file); false on a read error.
    bool read_head(std::size_t count, std::vector<std::uint8_t>& out) const {
        out.resize(count);
        std::size_t done = 0;
        while (done < count) {
            ssize_t n = ::pread(fd_, out.data() + done, count - done, static_cast<off_t>(done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        out.resize(done);
        return true;
    }

private:
    int fd_ = -1;
    FileState state_ = FileState::kReadable;
};

}  // namespace

FileState probe_file(const std::filesystem::path& path) {
    if (path.empty()) return FileState::kMissing;
    return OpenFile(path).state();
}

PictureProbe probe_picture(const std::filesystem::path& path) {
    PictureProbe probe;
    if (path.empty()) return probe;
    OpenFile file(path);
    probe.state = file.state();
    if (probe.state != FileState::kReadable) return probe;
    std::vector<std::uint8_t> head;
    for (std::size_t want : kHeadSizes) {
        if (!file.read_head(want, head)) {
            probe.state = FileState::kUnreadable;
            return probe;
        }
        if ((probe.size = imaging::picture_size(head))) return probe;
        if (head.size() < want) break;  // that was the whole file
    }
    return probe;
}

std::string_view describe(FileState state) {
    switch (state) {
    case FileState::kReadable: return {};
    case FileState::kMissing: return "not found";
    case FileState::kNotAFile: return "is not a file";
    case FileState::kUnreadable: return "cannot be read";
    }
    return {};
}

}  // namespace tour::check
