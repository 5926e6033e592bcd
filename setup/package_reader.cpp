/*
 * Reads a setup package appended to a file. The setup marker is searched for within the first
 * kMarkerSearchLimit bytes, and the payload of fixed-size records follows it. The first record's
 * name and fields become the header. Construction runs read_header once and records a status and a
 * problem text through fail. Later calls either read whole records by index or check every record
 * head without reading the data; check_payload joins consecutive records that share a name into
 * one packed file for the installer to copy.
 */
#include "setup/package_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>

#include "platform/byte_order.h"
#include "platform/display_text.h"
#include "setup/record_name.h"

namespace tour::setup {

namespace {


// check_payload reads only these leading bytes of each record.
constexpr std::size_t kHeadSize = kLengthOffset + 4;  // name and length of a record
constexpr std::size_t kMaxListedProblems = 10;

// End of file (n == 0) counts as failure, as does any error other than EINTR.
bool pread_full(int fd, std::uint8_t* p, std::size_t size, std::uint64_t offset) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(fd, p + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Why a record's name and length are unusable, or empty.
std::string record_problem(const std::string& name, std::int32_t length) {
    // A length outside 1..kChunkSize is reported before the name is checked.
    if (length < 1 || length > static_cast<std::int32_t>(kChunkSize))
        return "length " + std::to_string(length) + " is not within 1..32767";
    return name_problem(name);
}

}  // namespace

bool is_web_tour(const std::string& start_file, std::int32_t kind) {
    // The suffix test ignores case: "Tour.EXE" is a program tour unless kind is kWebTourKind,
    // while "index.html" is always a web tour.
    bool program = ends_with_nocase(start_file, ".exe") || ends_with_nocase(start_file, ".scr");
    return !program || kind == kWebTourKind;
}

std::optional<std::uint64_t> find_setup_marker(int fd) {
    const std::string marker = setup_marker();
    constexpr std::size_t kBlock = 1 << 20;
    std::vector<char> buffer(kBlock + kMarkerSize);
    std::size_t kept = 0;          // bytes carried over from the previous block
    std::uint64_t buffer_at = 0;   // file offset of buffer[0]
    // Stops at kMarkerSearchLimit bytes or at the end of the file; want is cut short so no read
    // reaches past the limit.
    while (buffer_at + kept < kMarkerSearchLimit) {
        std::size_t want = std::min<std::uint64_t>(kBlock, kMarkerSearchLimit - buffer_at - kept);
        ssize_t n = ::pread(fd, buffer.data() + kept, want, static_cast<off_t>(buffer_at + kept));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        std::size_t filled = kept + static_cast<std::size_t>(n);
        std::string_view view(buffer.data(), filled);
        // Returns the file offset where the marker begins.
        if (auto at = view.find(marker); at != std::string_view::npos) return buffer_at + at;
        // The last kMarkerSize - 1 bytes are carried into the next block, so a marker split across
        // a block boundary is still found.
        kept = std::min(filled, kMarkerSize - 1);
        std::memmove(buffer.data(), buffer.data() + filled - kept, kept);
        buffer_at += filled - kept;
    }
    return std::nullopt;
}

PackageReader::PackageReader(const std::filesystem::path& file)
    : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (!fd_.valid()) {
        fail(Status::kCannotOpen, "cannot open " + file.string() + ": " + std::strerror(errno));
        return;
    }
    read_header();
}

PackageReader::PackageReader(UniqueFd fd) : fd_(std::move(fd)) { read_header(); }

void PackageReader::fail(Status status, std::string reason) {
    status_ = status;
    // An open failure keeps its reason bare; every other status puts kHeaderDamaged first and the
    // reason in parentheses.
    problem_ = status == Status::kCannotOpen ? std::move(reason)
                                             : std::string(kHeaderDamaged) + " (" + reason + ")";
}

void PackageReader::read_header() {
    struct stat st {};
    // The file size from fstat decides how many whole records follow the marker.
    if (::fstat(fd_.get(), &st) != 0) {
        fail(Status::kCannotOpen, std::string("cannot read the package: ") + std::strerror(errno));
        return;
    }
    auto marker = find_setup_marker(fd_.get());
    if (!marker) {
        fail(Status::kMarkerMissing,
             "no setup marker in the first " + platform::grouped_number(kMarkerSearchLimit) + " bytes");
        return;
    }
    auto& h = header_;
    h.payload_offset = *marker + kMarkerSize;
    std::uint64_t payload = static_cast<std::uint64_t>(st.st_size) - h.payload_offset;
    // A payload of 3 * kRecordSize + 5 bytes gives record_count 3 and tail_bytes 5.
    h.record_count = payload / kRecordSize;
    h.tail_bytes = payload % kRecordSize;
    auto record = std::make_unique<RecordBytes>();
    // The first record must exist and read whole before it can give the start file.
    if (h.record_count == 0 || !read_record(0, *record)) {
        fail(Status::kHeaderDamaged, "no whole record after the setup marker");
        return;
    }
    SetupRecord first = decode_record(*record);
    if (std::string why = record_problem(first.name, first.length); !why.empty()) {
        fail(Status::kHeaderDamaged, "first record: " + why);
        return;
    }
    h.start_file = std::string(trim(first.name));
    h.tour_name = tour_name_of(h.start_file);
    h.kind = first.kind;
    h.panorama_count = first.panorama_count;
    h.web_tour = is_web_tour(h.start_file, h.kind);
    // The panorama count is bounded only for web tours, whose folder list is built from it.
    if (h.tour_name.empty())
        fail(Status::kHeaderDamaged, "start file \"" + h.start_file + "\" gives no tour name");
    else if (h.web_tour && (h.panorama_count < 0 || h.panorama_count > kMaxPanoramas))
        fail(Status::kHeaderDamaged,
             "panorama count " + std::to_string(h.panorama_count) + " is not within 0.." +
                 std::to_string(kMaxPanoramas));
}

bool PackageReader::read_record(std::uint64_t index, RecordBytes& out) const {
    // The index check keeps every read inside the whole records.
    if (!fd_.valid() || index >= header_.record_count) return false;
    return pread_full(fd_.get(), out.data(), kRecordSize,
                      header_.payload_offset + index * kRecordSize);
}

bool PackageReader::read_records(std::uint64_t first, std::span<std::uint8_t> out) const {
    std::uint64_t count = out.size() / kRecordSize;
    // Testing first against record_count first keeps record_count - first from wrapping, so the
    // range cannot pass the last record. A span shorter than one record gives count 0 and is
    // refused.
    if (!fd_.valid() || count == 0 || first > header_.record_count ||
        count > header_.record_count - first)
        return false;
    return pread_full(fd_.get(), out.data(), count * kRecordSize,
                      header_.payload_offset + first * kRecordSize);
}

PayloadCheck PackageReader::check_payload() const {
    PayloadCheck check;
    check.tail_bytes = header_.tail_bytes;
    std::uint8_t head[kHeadSize];
    std::string last_name;
    for (std::uint64_t i = 0; i < header_.record_count; ++i) {
        std::string name;
        std::int32_t length = 0;
        std::string why;
        // Only the name and length of each record are read, not its data.
        if (!pread_full(fd_.get(), head, kHeadSize, header_.payload_offset + i * kRecordSize)) {
            why = "cannot be read";
        } else {
            name = std::string(trim(decode_name(std::span(head, kNameSize))));
            length = platform::get_i32(head, kLengthOffset);
            why = record_problem(name, length);
        }
        if (!why.empty()) {
            // Only the first kMaxListedProblems problems are kept as text, but every one is
            // counted.
            if (check.problems.size() < kMaxListedProblems)
                check.problems.push_back("record " + std::to_string(i + 1) + " (\"" + name +
                                         "\"): " + why);
            ++check.problem_count;
            // Clearing last_name makes a record after a damaged one start a new file, even if its
            // name is the same.
            last_name.clear();
            continue;
        }
        // Consecutive records with the same name form one file: names A, A, B give A with two
        // records and B with one, each entry starting at its first record's index.
        if (check.files.empty() || name != last_name) {
            check.files.push_back({name, install_path(name), 0, i, 0});
            last_name = name;
        }
        // The size adds up the lengths recorded in each record, not kRecordSize.
        check.files.back().size += static_cast<std::uint64_t>(length);
        ++check.files.back().record_count;
    }
    return check;
}

}  // namespace tour::setup
