// Reads a setup package: finds the setup marker within the first kMarkerSearchLimit
// bytes of the file, reads the first record (start file, tour name, kind,
// panorama count), and checks every record before anything is installed.
// Records are read one at a time; the package is never held whole.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "setup/setup_record.h"
#include "setup/unique_fd.h"

namespace tour::setup {

// The message of a package whose marker or first record is missing or unusable.
inline constexpr const char* kHeaderDamaged = "The File-header is damaged !";
// The message of a package whose records are damaged.
inline constexpr const char* kFileDamaged = "The File is damaged !";

struct PackageHeader {
    std::uint64_t payload_offset = 0;  // first byte after the marker
    std::uint64_t record_count = 0;    // whole records after the marker
    std::uint64_t tail_bytes = 0;      // bytes after the last whole record
    std::string start_file;            // the first record's name
    std::string tour_name;             // names the install folder
    std::int32_t kind = 0;
    std::int32_t panorama_count = 0;
    bool web_tour = false;
};

// One packed file: a run of consecutive records with the same name.
struct PackedFile {
    std::string name;                // as stored, e.g. "OBJECT\\a.jpg"
    std::string path;                // where it goes, e.g. "OBJ/a.jpg"
    std::uint64_t size = 0;
    std::uint64_t first_record = 0;
    std::uint64_t record_count = 0;
};

struct PayloadCheck {
    std::vector<PackedFile> files;
    // What is wrong with the records, one line each (the first few of
    // them); empty when every record is sound.
    std::vector<std::string> problems;
    std::uint64_t problem_count = 0;
    // Bytes after the last whole record: a cut or damaged end.
    std::uint64_t tail_bytes = 0;
    bool sound() const { return problem_count == 0; }
};

class PackageReader {
public:
    enum class Status { kOk, kCannotOpen, kMarkerMissing, kHeaderDamaged };

    explicit PackageReader(const std::filesystem::path& file);
    // Reads from an open descriptor (the reader takes it over).
    explicit PackageReader(UniqueFd fd);

    Status status() const { return status_; }
    bool ok() const { return status_ == Status::kOk; }
    // What is wrong, for a status other than kOk (kHeaderDamaged and
    // kMarkerMissing: kHeaderDamaged's text followed by the reason).
    const std::string& problem() const { return problem_; }
    const PackageHeader& header() const { return header_; }

    // Checks the name and length of every record and groups the records
    // into files.
    PayloadCheck check_payload() const;

    // Reads record `index`; false when it cannot be read whole.
    bool read_record(std::uint64_t index, RecordBytes& out) const;
    // Reads `out.size() / 33,034` consecutive records from `first` in one go.
    bool read_records(std::uint64_t first, std::span<std::uint8_t> out) const;

private:
    void read_header();
    void fail(Status status, std::string reason);

    UniqueFd fd_;
    Status status_ = Status::kOk;
    std::string problem_;
    PackageHeader header_;
};

// The offset of the first setup marker in the first kMarkerSearchLimit bytes of `fd`.
std::optional<std::uint64_t> find_setup_marker(int fd);

// Whether the tour is a program tour or a web tour: a program tour's start
// file is a program (".exe", or a screen saver's ".scr") and its kind is not
// the web kind.
bool is_web_tour(const std::string& start_file, std::int32_t kind);

}  // namespace tour::setup
