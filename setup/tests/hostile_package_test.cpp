// Packages made to harm: nothing is ever written outside the install
// folder, a damaged package writes nothing at all, and nothing crashes.
#include <gtest/gtest.h>

#include <fcntl.h>

#include "package_files.h"
#include "setup/installer.h"
#include "setup/package_reader.h"

namespace tour::setup {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Installer bytes placed before the marker in every package here.
const std::vector<std::uint8_t> kInstaller = pattern_bytes(2000, 5);

// A record whose Length matches its data: size bytes seeded by the name's length.
RawRecordSpec good(std::string name, std::size_t size = 10) {
    auto data = pattern_bytes(size, static_cast<std::uint32_t>(name.size()));
    return {std::move(name), static_cast<std::int32_t>(size), data};
}

// A record whose Length field is set freely while its data stays 100 bytes, so lengths out of
// range can be tried.
RawRecordSpec with_length(std::string name, std::int32_t length) {
    return {std::move(name), length, pattern_bytes(100, 1)};
}

// Every replacement is confirmed, so only the package's own checks can stop the install.
InstallResult install_into(const fs::path& package_file, const fs::path& parent) {
    PackageReader package(package_file);
    InstallRequest request;
    request.parent = parent;
    request.confirm_replace = [] { return true; };
    return install_package(package, request);
}

// Records after a sound first record: the whole package is refused before
// anything is written, and no file appears anywhere in the scratch folder.
TEST(HostilePackage, DamagedRecordsWriteNothing) {
    struct Case { const char* what; RawRecordSpec record; };
    // Each case is the third record, after a sound start file and a sound OBJ file, so the refusal
    // must come from checking every record before anything is written.
    const std::vector<Case> cases = {
        {"parent segment", good("..\\outside.txt")},
        {"parent segment with slashes", good("OBJ/../../outside.txt")},
        {"absolute", good("/tmp/outside.txt")},
        {"backslash absolute", good("\\outside.txt")},
        {"drive letter", good("C:\\outside.txt")},
        {"empty name", good("")},
        {"control character", good("a\tb")},
        {"zero length", with_length("a.txt", 0)},
        {"negative length", with_length("a.txt", -5)},
        {"length beyond the chunk", with_length("a.txt", 32768)},
        {"huge length", with_length("a.txt", 0x7fffffff)},
    };
    for (const auto& c : cases) {
        ScratchFolder dir;
        write_bytes(dir / "pkg", raw_package(kInstaller, {good("Tour.exe"), good("OBJ\\fine.jpg"), c.record}));
        // parent/deep does not exist yet, and a damaged package must not create even its parent.
        InstallResult r = install_into(dir / "pkg", dir / "parent" / "deep");
        EXPECT_EQ(r.outcome, InstallResult::Outcome::kDamaged) << c.what;
        EXPECT_EQ(r.message.rfind("The File is damaged !", 0), 0u) << c.what << ": " << r.message;
        // Records are numbered from 1 in the message, so the damaged one is record 3.
        EXPECT_NE(r.message.find("record 3"), std::string::npos) << c.what << ": " << r.message;
        EXPECT_FALSE(fs::exists(dir / "parent")) << c.what;
        EXPECT_FALSE(fs::exists(dir / "outside.txt")) << c.what;
    }
}

TEST(HostilePackage, UnusableFirstRecordIsADamagedHeader) {
    struct Case { const char* what; std::vector<RawRecordSpec> records; };
    // Each case spoils the first record, which the reader needs for the header: no record at all,
    // a start file whose name gives no tour folder, a zero length, or a panorama count of 201 or
    // -1.
    const std::vector<Case> cases = {
        {"no records", {}},
        {"start file leaves the folder", {good("..\\Tour.exe")}},
        {"start file in a folder", {good("OBJ\\Tour.exe")}},
        {"start file without a tour name", {good(".exe")}},
        {"zero length", {with_length("Tour.exe", 0)}},
        {"too many panoramas", {{"t.html", 3, {1, 2, 3}, kWebTourKind, 201}}},
        {"negative panorama count", {{"t.html", 3, {1, 2, 3}, kWebTourKind, -1}}},
    };
    for (const auto& c : cases) {
        ScratchFolder dir;
        write_bytes(dir / "pkg", raw_package(kInstaller, c.records));
        PackageReader package(dir / "pkg");
        EXPECT_EQ(package.status(), PackageReader::Status::kHeaderDamaged) << c.what;
        EXPECT_EQ(package.problem().rfind("The File-header is damaged !", 0), 0u) << c.what;
        InstallResult r = install_into(dir / "pkg", dir / "parent");
        // Any outcome but kInstalled is accepted here; what matters is that no folder is made.
        EXPECT_NE(r.outcome, InstallResult::Outcome::kInstalled) << c.what;
        EXPECT_FALSE(fs::exists(dir / "parent")) << c.what;
    }
}

TEST(HostilePackage, TruncatedFirstRecordIsADamagedHeader) {
    ScratchFolder dir;
    auto bytes = raw_package(kInstaller, {good("Tour.exe")});
    // One byte short leaves no whole record, so the start file cannot be read.
    bytes.resize(bytes.size() - 1);
    write_bytes(dir / "pkg", bytes);
    PackageReader package(dir / "pkg");
    EXPECT_EQ(package.status(), PackageReader::Status::kHeaderDamaged);
}

// The marker counts only within the first 5,000,000 bytes, wherever the
// read blocks happen to be cut.
TEST(HostilePackage, MarkerIsSearchedInTheFirstFiveMillionBytes) {
    struct Case { std::size_t installer_size; bool found; };
    // An installer of 5,000,000 - 25 bytes ends the 25-byte marker exactly at the limit, so it is
    // found; one byte more puts its last byte beyond the limit. (1 << 20) - 10 places the marker
    // across the 1,048,576-byte mark.
    for (Case c : {Case{0, true}, {(1u << 20) - 10, true}, {5'000'000 - 25, true},
                   {5'000'000 - 24, false}, {5'000'001, false}}) {
        ScratchFolder dir;
        // The installer is filled with 'S', the marker's first byte, so the search meets a partial
        // match at every position.
        write_bytes(dir / "pkg", raw_package(std::vector<std::uint8_t>(c.installer_size, 'S'),
                                             {good("Tour.exe")}));
        PackageReader package(dir / "pkg");
        if (c.found) {
            EXPECT_TRUE(package.ok()) << c.installer_size << ": " << package.problem();
            // The payload starts right after the marker.
            EXPECT_EQ(package.header().payload_offset, c.installer_size + 25);
        } else {
            EXPECT_EQ(package.status(), PackageReader::Status::kMarkerMissing) << c.installer_size;
            EXPECT_EQ(package.problem().rfind("The File-header is damaged !", 0), 0u);
        }
    }
}

TEST(HostilePackage, MissingMarkerAndMissingFile) {
    ScratchFolder dir;
    write_bytes(dir / "pkg", pattern_bytes(100'000, 3));
    EXPECT_EQ(PackageReader(dir / "pkg").status(), PackageReader::Status::kMarkerMissing);
    EXPECT_EQ(PackageReader(dir / "none").status(), PackageReader::Status::kCannotOpen);
    // A file holding only the marker's first six bytes ends in the middle of a match.
    write_bytes(dir / "half", {'S', 'e', 't', 'u', 'p', '_'});
    EXPECT_EQ(PackageReader(dir / "half").status(), PackageReader::Status::kMarkerMissing);
}

// Links planted inside an existing tour folder lead nowhere: a linked folder
// is skipped and counted, a linked file is replaced by the real file, and
// the targets outside stay as they were.
TEST(HostilePackage, PlantedSymbolicLinksNeverLeadOutside) {
    ScratchFolder dir;
    write_bytes(dir / "pkg", raw_package(kInstaller, {good("Tour.exe", 50), good("OBJ\\a.jpg"),
                                                      good("SOUND\\b.wav"), good("notes.txt")}));
    // Plants links in the existing tour folder: OBJ and SOUND point to outside, and notes.txt
    // points to a file there.
    fs::create_directories(dir / "parent" / "Tour");
    fs::create_directories(dir / "outside");
    write_bytes(dir / "outside" / "secret", pattern_bytes(7, 7));
    fs::create_directory_symlink(dir / "outside", dir / "parent" / "Tour" / "OBJ");
    fs::create_directory_symlink(dir / "outside", dir / "parent" / "Tour" / "SOUND");
    fs::create_symlink(dir / "outside" / "secret", dir / "parent" / "Tour" / "notes.txt");

    InstallResult r = install_into(dir / "pkg", dir / "parent");
    EXPECT_EQ(r.outcome, InstallResult::Outcome::kInstalled);
    EXPECT_FALSE(r.complete());
    EXPECT_EQ(r.files_written, 2u);  // Tour.exe and notes.txt
    // OBJ (the standard folder), OBJ/a.jpg and SOUND/b.wav are refused.
    EXPECT_EQ(r.skipped.size(), 3u) << r.message;
    EXPECT_NE(r.message.find("2 of 4 files were not installed"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("OBJ/a.jpg"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("SOUND/b.wav"), std::string::npos) << r.message;
    // outside still holds only secret, unchanged, so nothing was written through the links.
    EXPECT_EQ(files_below(dir / "outside").size(), 1u);
    EXPECT_EQ(read_bytes(dir / "outside" / "secret"), pattern_bytes(7, 7));
    // The link itself is replaced by a regular file carrying the packed bytes.
    EXPECT_FALSE(fs::is_symlink(dir / "parent" / "Tour" / "notes.txt"));
    EXPECT_EQ(read_bytes(dir / "parent" / "Tour" / "notes.txt"), good("notes.txt").data);
}

TEST(HostilePackage, LinkedInstallFolderIsNotFollowed) {
    ScratchFolder dir;
    write_bytes(dir / "pkg", raw_package(kInstaller, {good("Tour.exe")}));
    fs::create_directories(dir / "parent");
    fs::create_directories(dir / "outside");
    // The install folder itself is a link, so the install stops with kNoFolder instead of writing
    // into outside.
    fs::create_directory_symlink(dir / "outside", dir / "parent" / "Tour");
    InstallResult r = install_into(dir / "pkg", dir / "parent");
    EXPECT_EQ(r.outcome, InstallResult::Outcome::kNoFolder);
    EXPECT_TRUE(fs::is_empty(dir / "outside"));
}

// A file that cannot be written (its place is taken by a folder) is
// counted and named, and the other files are still installed.
TEST(HostilePackage, WriteFailuresAreCountedNotLost) {
    ScratchFolder dir;
    write_bytes(dir / "pkg", raw_package(kInstaller, {good("Tour.exe"), good("data.bin"), good("z.txt")}));
    // A non-empty folder named data.bin takes that file's place, so writing it must fail.
    fs::create_directories(dir / "parent" / "Tour" / "data.bin" / "inner");
    InstallResult r = install_into(dir / "pkg", dir / "parent");
    EXPECT_EQ(r.outcome, InstallResult::Outcome::kInstalled);
    ASSERT_EQ(r.failed.size(), 1u);
    // Each failure entry starts with the file's install path and a colon.
    EXPECT_EQ(r.failed[0].rfind("data.bin: ", 0), 0u) << r.failed[0];
    EXPECT_EQ(r.files_written, 2u);
    EXPECT_TRUE(fs::exists(dir / "parent" / "Tour" / "z.txt"));
    EXPECT_NE(r.message.find("1 of 3 files were not installed"), std::string::npos) << r.message;
}

}  // namespace
}  // namespace tour::setup
