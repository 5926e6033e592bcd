/*
 * Builds a setup package by streaming. The constructor checks the kind and panorama count, then
 * writes the installer bytes and the setup marker. add_file or add_bytes then checks each name and
 * appends one record per chunk, and commit puts the result in place. Each step checks ok() first,
 * so after the first failure nothing more is written and error() keeps that first reason. One
 * RecordBytes buffer and one chunk buffer are reused for every record, so memory stays at one
 * record whatever the file size.
 */
#include "setup/package_writer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "setup/record_name.h"

namespace tour::setup {

namespace {

// Reads up to `size` bytes, retrying short reads; -1 on error.
ssize_t read_full(int fd, std::uint8_t* p, std::size_t size) {
    // Loops because read may return fewer bytes than asked. A zero return means end of file, so
    // the result is short only at the end; -1 comes back only for an error other than EINTR, which
    // is retried.
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, p + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

// Views the characters as bytes without copying, so the span is valid only while the text it views
// lives.
std::span<const std::uint8_t> as_bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// Example: 50,000 bytes gives (50,000 + 16,383) / 32,767 = 2, plus 1 = 3 reads; the third read
// returns nothing, leaving records of 32,767 and 17,233 bytes. An empty file gives one read that
// returns nothing, so no record.
std::uint64_t chunk_reads_for(std::uint64_t size) {
    // round(size / 32767) with halves away from zero; size / 32767 never
    // lands exactly on a half, since 32767 is odd.
    return (size + kChunkSize / 2) / kChunkSize + 1;
}

PackageWriter::PackageWriter(std::filesystem::path target,
                             std::span<const std::uint8_t> installer, std::int32_t kind,
                             std::int32_t panorama_count)
    : file_(std::move(target)),
      kind_(kind),
      panorama_count_(panorama_count),
      record_(std::make_unique<RecordBytes>()),
      chunk_(kChunkSize) {
    // The checks run in order and fail keeps only the first message, so a bad kind is reported
    // even when the panorama count is also wrong.
    if (kind != kProgramTourKind && kind != kWebTourKind)
        fail("unknown package kind " + std::to_string(kind));
    else if (panorama_count < 0 || panorama_count > kMaxPanoramas)
        fail("panorama count " + std::to_string(panorama_count) + " is not within 0.." +
             std::to_string(kMaxPanoramas));
    else if (kind == kProgramTourKind && panorama_count != 0)
        fail("a program tour's package carries no panorama count");
    // After a rejected kind or count nothing is written at all, not even the installer.
    if (!ok()) return;
    // The && skips the marker when the installer write fails; that failure reaches callers through
    // file_, which ok() and error() consult.
    file_.write(installer) && file_.write(as_bytes(setup_marker()));
}

PackageWriter::~PackageWriter() = default;

// Later calls never overwrite the stored reason, so error() reports what went wrong first.
void PackageWriter::fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
}

// Prefers the writer's own reason and otherwise gives whatever file_ reports.
std::string PackageWriter::error() const { return error_.empty() ? file_.error() : error_; }

bool PackageWriter::check_name(std::string_view name) {
    if (!ok()) return false;
    // trim drops spaces and zero bytes at both ends. Such a name is refused because decode_name
    // strips trailing ones as padding, so the name would not read back as written.
    if (trim(name) != name) {
        fail("setup record name \"" + std::string(name) + "\": leading or trailing blanks");
        return false;
    }
    if (std::string why = name_problem(name); !why.empty()) {
        fail("setup record name \"" + std::string(name) + "\": " + why);
        return false;
    }
    // While first_ holds, this name is the start file, and its part before the first '.' must be a
    // usable folder name: "Tour.exe" gives "Tour", while ".exe" and "OBJ\Tour.exe" give none.
    if (first_ && tour_name_of(name).empty()) {
        fail("start file \"" + std::string(name) + "\" gives no usable tour name");
        return false;
    }
    return true;
}

// record_ is overwritten for every chunk. records_ and first_ change only after the write
// succeeds, so the start file stays the start file until one of its records is really in the
// package.
bool PackageWriter::write_record(std::string_view name, std::span<const std::uint8_t> chunk) {
    encode_record(name, chunk, kind_, panorama_count_, *record_);
    if (!file_.write(*record_)) return false;
    ++records_;
    first_ = false;
    return true;
}

bool PackageWriter::add_bytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    if (!check_name(name)) return false;
    // Only the start file must have bytes; a later empty file passes and writes no record, which
    // is how the format stores empty files.
    if (first_ && bytes.empty()) {
        fail("start file \"" + std::string(name) + "\" is empty");
        return false;
    }
    // Example: 70,000 bytes give chunks of 32,767, 32,767 and 4,466 bytes at pos 0, 32,767 and
    // 65,534.
    for (std::size_t pos = 0; pos < bytes.size(); pos += kChunkSize)
        if (!write_record(name, bytes.subspan(pos, std::min(kChunkSize, bytes.size() - pos))))
            return false;
    return true;
}

bool PackageWriter::add_file(std::string_view name, const std::filesystem::path& source) {
    if (!check_name(name)) return false;
    int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // fail runs before close, so strerror still sees the errno of the failed open or fstat.
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        fail("cannot read " + source.string() + ": " + std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return false;
    }
    // Only a regular file is read, because the read count below comes from st_size.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        fail("cannot read " + source.string() + ": not a file");
        return false;
    }
    if (first_ && st.st_size == 0) {
        ::close(fd);
        fail("start file " + source.string() + " is empty");
        return false;
    }
    bool good = true;
    // The count caps the reads even if the file grows meanwhile; a file that shrinks ends early at
    // the read that returns nothing.
    for (std::uint64_t i = chunk_reads_for(static_cast<std::uint64_t>(st.st_size)); i > 0; --i) {
        ssize_t n = read_full(fd, chunk_.data(), kChunkSize);
        if (n < 0) {
            fail("cannot read " + source.string() + ": " + std::strerror(errno));
            good = false;
            break;
        }
        if (n == 0) break;
        if (!write_record(name, std::span(chunk_.data(), static_cast<std::size_t>(n)))) {
            good = false;
            break;
        }
    }
    ::close(fd);
    // The descriptor is closed on every path out of the loop before the result is returned.
    return good;
}

bool PackageWriter::commit() {
    if (!ok()) return false;
    // Without at least the start file's record, the reader would find no first record to build its
    // header from.
    if (records_ == 0) {
        fail("a setup package needs at least one file");
        return false;
    }
    // 0755 makes the finished package executable.
    return file_.commit(0755);
}

std::string write_setup_package(const std::filesystem::path& target,
                                std::span<const std::uint8_t> installer, std::int32_t kind,
                                std::int32_t panorama_count,
                                std::span<const PackageEntry> entries) {
    PackageWriter writer(target, installer, kind, panorama_count);
    // Stops at the first file that fails; commit then refuses because ok() is false, and error()
    // returns that file's reason.
    for (const auto& e : entries)
        if (!writer.add_file(e.name, e.source)) break;
    writer.commit();
    return writer.error();
}

}  // namespace tour::setup
