/*
 * Supplies the test helpers: a self-removing temporary folder, reproducible byte patterns,
 * whole-file reading and writing, packages built through the writer or assembled record by record,
 * and a map of every file below a folder. Packages are built with make_package or raw_package,
 * installed, and the result is compared through files_below against maps built from pattern_bytes.
 */
#include "package_files.h"

#include <fstream>
#include <stdexcept>
#include <stdlib.h>

namespace tour::setup::testing {

// mkdtemp replaces the trailing XXXXXX in place and creates the folder, so path_ holds the unique
// name it chose; failure throws.
ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "setup-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

// The error_code overload keeps the destructor from throwing; a folder that cannot be removed is
// left behind.
ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// A xorshift generator whose state starts at the seed times an odd constant plus one; each byte is
// the low byte of the state. Equal size and seed give equal bytes, and a shorter pattern is a
// prefix of a longer one with the same seed.
std::vector<std::uint8_t> pattern_bytes(std::size_t size, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return bytes;
}

void write_bytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tour::setup::testing

#include "setup/package_writer.h"

namespace tour::setup::testing {

void make_package(const std::filesystem::path& file, const std::vector<std::uint8_t>& installer,
                  std::int32_t kind, std::int32_t panoramas, const std::vector<FileSpec>& files) {
    PackageWriter writer(file, installer, kind, panoramas);
    for (const auto& f : files) writer.add_bytes(f.name, f.bytes);
    if (!writer.commit()) throw std::runtime_error("package refused: " + writer.error());
}

// Copies the installer, appends the marker, then encodes each record and overwrites its length
// field with r.length, so the stored length may disagree with the data; one RecordBytes is reused
// for every record.
std::vector<std::uint8_t> raw_package(const std::vector<std::uint8_t>& installer,
                                      const std::vector<RawRecordSpec>& records) {
    std::vector<std::uint8_t> bytes = installer;
    std::string marker = setup_marker();
    bytes.insert(bytes.end(), marker.begin(), marker.end());
    auto record = std::make_unique<RecordBytes>();
    for (const auto& r : records) {
        encode_record(r.name, r.data, r.kind, r.panoramas, *record);
        for (int i = 0; i < 4; ++i)
            (*record)[kLengthOffset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(r.length) >> (8 * i));
        bytes.insert(bytes.end(), record->begin(), record->end());
    }
    return bytes;
}

// Keys are paths relative to folder; folders and symbolic links are skipped.
std::map<std::string, std::vector<std::uint8_t>> files_below(const std::filesystem::path& folder) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file() && !e.is_symlink())
            files[std::filesystem::relative(e.path(), folder).string()] = read_bytes(e.path());
    return files;
}

}  // namespace tour::setup::testing
