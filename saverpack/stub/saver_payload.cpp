/*
 * Finds where the screen saver starts inside a setup program by scanning the file chunk by chunk
 * for the joined marker. The descriptor overload does the search with pread, carrying from one
 * chunk to the next the bytes that could begin a marker; the path overload only opens and closes
 * the file around it.
 */
#include "saverpack/stub/saver_payload.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "saverpack/stub/file_data_marker.h"

namespace tour::saverpack {

namespace {

constexpr std::size_t kChunk = 1 << 20;

SaverPayload failed(SaverPayload::Outcome outcome, std::string detail) {
    SaverPayload p;
    p.outcome = outcome;
    p.detail = std::move(detail);
    return p;
}

// Reads up to `size` bytes at `offset`; the count read, or -1.
ssize_t read_at(int fd, std::uint8_t* buffer, std::size_t size, std::uint64_t offset) {
    std::size_t done = 0;
    while (done < size) {
        // Short reads resume at offset + done until the request is filled or the file ends.
        ssize_t n = ::pread(fd, buffer + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        // At end of file the shorter count is returned, not an error.
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

}  // namespace

SaverPayload find_saver_payload(int fd) {
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return failed(SaverPayload::Outcome::kCannotRead, "not a readable file");
    const std::uint64_t file_size = static_cast<std::uint64_t>(st.st_size);
    const std::string marker = file_data_marker();
    // Each chunk starts with the last marker-size - 1 bytes of the one
    // before, so a marker across two chunks is found.
    std::vector<std::uint8_t> buffer(kChunk + marker.size());
    std::size_t carried = 0;
    std::uint64_t position = 0;  // file offset of buffer[carried]
    while (position < file_size) {
        ssize_t n = read_at(fd, buffer.data() + carried, kChunk, position);
        if (n < 0) return failed(SaverPayload::Outcome::kCannotRead, std::strerror(errno));
        // Guards against the file having shrunk since fstat.
        if (n == 0) break;
        const std::size_t filled = carried + static_cast<std::size_t>(n);
        std::string_view view(reinterpret_cast<const char*>(buffer.data()), filled);
        if (auto at = view.find(marker); at != std::string_view::npos) {
            SaverPayload p;
            // buffer[0] sits at file offset position - carried; for example, in the second chunk
            // (position 1,048,576, carried 11), a marker at index 5 starts at 1,048,570, so the
            // saver begins at 1,048,582.
            p.offset = position - carried + at + marker.size();
            p.size = file_size - p.offset;
            p.outcome = p.size < kMinimumSaverSize ? SaverPayload::Outcome::kTooSmall : SaverPayload::Outcome::kFound;
            // A payload that is too small still carries its offset and size, with the byte count
            // spelled out in detail.
            if (!p.found()) p.detail = "the screen saver has only " + std::to_string(p.size) + " bytes";
            return p;
        }
        // Eleven bytes are kept: too few to hold a whole marker, so no marker is found twice, but
        // enough to complete one cut by the chunk boundary.
        carried = std::min(filled, marker.size() - 1);
        std::memmove(buffer.data(), buffer.data() + filled - carried, carried);
        position += static_cast<std::uint64_t>(n);
    }
    return failed(SaverPayload::Outcome::kNoMarker, "no screen saver in this file");
}

SaverPayload find_saver_payload(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failed(SaverPayload::Outcome::kCannotRead, file.string() + ": " + std::strerror(errno));
    SaverPayload p = find_saver_payload(fd);
    ::close(fd);
    return p;
}

}  // namespace tour::saverpack
