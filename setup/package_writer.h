// Writes a setup package: the installer program's bytes, the setup marker
// and the records of every file, in the order given. The first file is the
// tour's start file (the tour program, or the web tour's page); its name
// before the first "." names the tour folder on the user's disk.
//
// Files are streamed one chunk at a time, never held whole, into a
// temporary file beside the target that replaces the target only when the
// whole package was written: a failed write leaves an earlier package intact.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
#include "setup/setup_record.h"

namespace tour::setup {

struct PackageEntry {
    std::string name;                // stored name, e.g. "OBJ\\door.jpg"
    std::filesystem::path source;    // where its bytes are read from
};

class PackageWriter {
public:
    // `kind` is kProgramTourKind (panorama_count 0) or kWebTourKind (with
    // the tour's number of panoramas).
    PackageWriter(std::filesystem::path target, std::span<const std::uint8_t> installer,
                  std::int32_t kind, std::int32_t panorama_count);
    ~PackageWriter();
    PackageWriter(const PackageWriter&) = delete;
    PackageWriter& operator=(const PackageWriter&) = delete;

    // Appends a file's records. A missing or unreadable source, a name the
    // installer would refuse, or an empty start file is an error: the
    // package is then not written (see error()).
    bool add_file(std::string_view name, const std::filesystem::path& source);
    // The same for bytes held in memory.
    bool add_bytes(std::string_view name, std::span<const std::uint8_t> bytes);
    // Makes the package executable and puts it in place of the target.
    bool commit();

    bool ok() const { return error_.empty() && file_.ok(); }
    std::string error() const;
    std::uint64_t records_written() const { return records_; }

private:
    bool check_name(std::string_view name);
    bool write_record(std::string_view name, std::span<const std::uint8_t> chunk);
    void fail(std::string message);

    platform::AtomicFile file_;
    std::int32_t kind_;
    std::int32_t panorama_count_;
    bool first_ = true;
    std::uint64_t records_ = 0;
    std::string error_;
    std::unique_ptr<RecordBytes> record_;
    std::vector<std::uint8_t> chunk_;
};

// The whole package in one call. Empty on success, otherwise the reason.
std::string write_setup_package(const std::filesystem::path& target,
                                std::span<const std::uint8_t> installer, std::int32_t kind,
                                std::int32_t panorama_count,
                                std::span<const PackageEntry> entries);

// How many reads the writer makes at most for a file of `size` bytes: the
// size divided by 32,767, rounded to nearest, plus one. A read that returns
// nothing ends the file early, so the records are ceil(size / 32,767).
std::uint64_t chunk_reads_for(std::uint64_t size);

}  // namespace tour::setup
