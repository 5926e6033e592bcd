// The writer's bytes are checked field by field against the record layout,
// without the reader, so that the two halves cannot share one mistake.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "package_files.h"
#include "setup/package_writer.h"
#include "setup/setup_record.h"

namespace tour::setup {
namespace {

using testing::pattern_bytes;
using testing::read_bytes;
using testing::ScratchFolder;
using testing::write_bytes;

// One record as the writer lays it out in 33034 bytes: a 255-byte name, a 4-byte length at 255,
// 32767 data bytes from 259, the kind at 33026 and the panorama count at 33030, numbers
// little-endian.
struct RawRecord {
    std::string name_field;  // all 255 bytes
    std::int32_t length;
    std::vector<std::uint8_t> data_field;  // all 32,767 bytes
    std::int32_t kind;
    std::int32_t panorama_count;
};

// Little-endian 32-bit read; the top byte goes through uint32 so that shifting it by 24 cannot
// overflow a signed int.
std::int32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                     static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Splits a package written after `installer_size` bytes of installer.
std::vector<RawRecord> split_package(const std::vector<std::uint8_t>& package,
                                     std::size_t installer_size) {
    // The 25-byte marker follows the installer directly, and everything after it must be whole
    // 33034-byte records.
    std::size_t at = installer_size + 25;
    EXPECT_EQ(std::string(package.begin() + installer_size, package.begin() + at),
              "Setup_0054_f349_a287_f677");
    EXPECT_EQ((package.size() - at) % 33034, 0u);
    std::vector<RawRecord> records;
    // A trailing partial record would be dropped by this loop, but the size check above already
    // fails it.
    for (; at + 33034 <= package.size(); at += 33034) {
        RawRecord r;
        r.name_field = std::string(reinterpret_cast<const char*>(package.data() + at), 255);
        r.length = le32(package, at + 255);
        r.data_field.assign(package.begin() + at + 259, package.begin() + at + 33026);
        r.kind = le32(package, at + 33026);
        r.panorama_count = le32(package, at + 33030);
        records.push_back(std::move(r));
    }
    return records;
}

// Names are stored padded with spaces to the full 255 bytes.
std::string padded(std::string name) {
    name.resize(255, ' ');
    return name;
}

TEST(SetupMarker, JoinsItsTwoPieces) {
    EXPECT_EQ(setup_marker(), "Setup_0054_f349_a287_f677");
    EXPECT_EQ(setup_marker().size(), kMarkerSize);
}

// The expected counts are one more than size / 32767 rounded to the nearest whole number: 49151 /
// 32767 is just over 1.5, which rounds to 2 and gives 3. The second check requires at least the
// rounded-up quotient, the number of records the file needs.
TEST(ChunkReads, FollowTheRoundingRuleAndAlwaysCoverTheFile) {
    struct Case { std::uint64_t size, reads; };
    for (Case c : {Case{0, 1}, {1, 1}, {16383, 1}, {16384, 2}, {32767, 2}, {32768, 2},
                   {49150, 2}, {49151, 3}, {65534, 3}, {1'000'000, 32}}) {
        EXPECT_EQ(chunk_reads_for(c.size), c.reads) << c.size;
        EXPECT_GE(chunk_reads_for(c.size), (c.size + 32766) / 32767) << c.size;
    }
}

// Each source file srcN holds pattern_bytes with seed N, so the empty file uses seed 2 and the
// 32767-byte file seed 4.
TEST(PackageWriter, SplitsFilesIntoRecordsOf32767Bytes) {
    ScratchFolder dir;
    const std::vector<std::uint8_t> installer = pattern_bytes(1000, 7);
    struct File { std::string name; std::size_t size; };
    const std::vector<File> files = {{"Tour.exe", 32768}, {"OBJ\\empty.txt", 0},
                                     {"OBJ\\one.bin", 1},  {"SOUND\\exact.wav", 32767},
                                     {"MP3\\three.mp3", 2 * 32767 + 5}};
    std::vector<PackageEntry> entries;
    std::uint32_t seed = 1;
    for (const auto& f : files) {
        write_bytes(dir / ("src" + std::to_string(seed)), pattern_bytes(f.size, seed));
        entries.push_back({f.name, dir / ("src" + std::to_string(seed))});
        ++seed;
    }
    // write_setup_package returns an empty string on success and an error text otherwise.
    ASSERT_EQ(write_setup_package(dir / "autorun.exe", installer, kProgramTourKind, 0, entries), "");

    auto package = read_bytes(dir / "autorun.exe");
    // The installer bytes are copied unchanged to the front of the package.
    ASSERT_TRUE(std::equal(installer.begin(), installer.end(), package.begin()));
    auto records = split_package(package, installer.size());
    // 32768 -> 2 records, empty -> none, 1 -> 1, 32767 -> 1, 65539 -> 3.
    const std::vector<std::pair<std::string, std::int32_t>> expected = {
        {"Tour.exe", 32767}, {"Tour.exe", 1}, {"OBJ\\one.bin", 1}, {"SOUND\\exact.wav", 32767},
        {"MP3\\three.mp3", 32767}, {"MP3\\three.mp3", 32767}, {"MP3\\three.mp3", 5}};
    ASSERT_EQ(records.size(), expected.size());
    std::map<std::string, std::vector<std::uint8_t>> joined;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        EXPECT_EQ(r.name_field, padded(expected[i].first)) << i;
        EXPECT_EQ(r.length, expected[i].second) << i;
        EXPECT_EQ(r.kind, 0);
        EXPECT_EQ(r.panorama_count, 0);
        // Unused data bytes past the length are filled with spaces.
        for (std::size_t k = r.length; k < r.data_field.size(); ++k)
            ASSERT_EQ(r.data_field[k], ' ') << "padding of record " << i;
        // Records are joined by name in order, rebuilding each file from its chunks.
        auto& bytes = joined[expected[i].first];
        bytes.insert(bytes.end(), r.data_field.begin(), r.data_field.begin() + r.length);
    }
    EXPECT_EQ(joined["Tour.exe"], pattern_bytes(32768, 1));
    EXPECT_EQ(joined["MP3\\three.mp3"], pattern_bytes(2 * 32767 + 5, 5));
    EXPECT_EQ(joined["SOUND\\exact.wav"], pattern_bytes(32767, 4));
}

// 40000 bytes take two records and the 5-byte panorama one more; each carries the web kind 2 and
// the count 3, and the package is made owner-executable.
TEST(PackageWriter, WebToursCarryKindAndPanoramaCountInEveryRecord) {
    ScratchFolder dir;
    PackageWriter writer(dir / "autorun.exe", pattern_bytes(10, 1), kWebTourKind, 3);
    ASSERT_TRUE(writer.add_bytes("tour.html", pattern_bytes(40000, 2)));
    ASSERT_TRUE(writer.add_bytes("Panoramas\\PANO1\\pano.jpg", pattern_bytes(5, 3)));
    ASSERT_TRUE(writer.commit()) << writer.error();
    auto records = split_package(read_bytes(dir / "autorun.exe"), 10);
    ASSERT_EQ(records.size(), 3u);
    for (const auto& r : records) {
        EXPECT_EQ(r.kind, 2);
        EXPECT_EQ(r.panorama_count, 3);
    }
    EXPECT_EQ(std::filesystem::status(dir / "autorun.exe").permissions() &
                  std::filesystem::perms::owner_exec,
              std::filesystem::perms::owner_exec);
}

// A package that cannot be written whole is not written at all, and an
// earlier package of the same name stays as it was.
TEST(PackageWriter, RefusesWhatTheInstallerCouldNotInstallAndKeepsTheOldPackage) {
    ScratchFolder dir;
    write_bytes(dir / "start.exe", pattern_bytes(100, 1));
    write_bytes(dir / "empty", {});
    // The old package is written before every case so that each refused write can be compared with
    // it.
    const auto old_package = pattern_bytes(333, 9);
    struct Case {
        const char* what;
        std::vector<PackageEntry> entries;
        std::int32_t kind = kProgramTourKind;
        std::int32_t panoramas = 0;
    };
    // The start file is the first entry: it must be nonempty and at the top level with a nonempty
    // tour name; every name must pass the record-name rules; kind 1 and 201 panoramas are refused.
    const std::vector<Case> cases = {
        {"missing source", {{"Tour.exe", dir / "start.exe"}, {"OBJ\\x", dir / "missing"}}},
        {"no files", {}},
        {"empty start file", {{"Tour.exe", dir / "empty"}}},
        {"start file without tour name", {{".exe", dir / "start.exe"}}},
        {"start file in a folder", {{"OBJ\\Tour.exe", dir / "start.exe"}}},
        {"name leaving the folder", {{"Tour.exe", dir / "start.exe"}, {"..\\x", dir / "start.exe"}}},
        {"absolute name", {{"Tour.exe", dir / "start.exe"}, {"/etc/x", dir / "start.exe"}}},
        {"name too long", {{"Tour.exe", dir / "start.exe"}, {std::string(256, 'a'), dir / "start.exe"}}},
        {"trailing blank", {{"Tour.exe", dir / "start.exe"}, {"a ", dir / "start.exe"}}},
        {"source is a folder", {{"Tour.exe", dir.path()}}},
        {"unknown kind", {{"Tour.exe", dir / "start.exe"}}, 1, 0},
        {"too many panoramas", {{"t.html", dir / "start.exe"}}, kWebTourKind, 201},
    };
    for (const auto& c : cases) {
        write_bytes(dir / "autorun.exe", old_package);
        std::string error =
            write_setup_package(dir / "autorun.exe", pattern_bytes(50, 3), c.kind, c.panoramas, c.entries);
        EXPECT_NE(error, "") << c.what;
        EXPECT_EQ(read_bytes(dir / "autorun.exe"), old_package) << c.what;
    }
    // No temporary files are left behind.
    int files = 0;
    // Only start.exe, empty and autorun.exe may remain, so any leftover temporary file raises the
    // count.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 3);
}

}  // namespace
}  // namespace tour::setup
