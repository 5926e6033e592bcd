// Helpers for the setup tests: a scratch folder, files of known content,
// and reading files back.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tour::setup::testing {

// A fresh folder below the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// `size` bytes that differ from file to file (seeded) and from chunk to chunk.
std::vector<std::uint8_t> pattern_bytes(std::size_t size, std::uint32_t seed);

void write_bytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> read_bytes(const std::filesystem::path& file);

}  // namespace tour::setup::testing

#include "setup/setup_record.h"

namespace tour::setup::testing {

struct FileSpec {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Writes a package through the shared writer; throws when it refuses.
void make_package(const std::filesystem::path& file, const std::vector<std::uint8_t>& installer,
                  std::int32_t kind, std::int32_t panoramas, const std::vector<FileSpec>& files);

// Builds a package by hand, record by record, bypassing the writer's checks:
// for hostile packages. Each record: name, length field and data.
struct RawRecordSpec {
    std::string name;
    std::int32_t length;
    std::vector<std::uint8_t> data;
    std::int32_t kind = kProgramTourKind;
    std::int32_t panoramas = 0;
};
std::vector<std::uint8_t> raw_package(const std::vector<std::uint8_t>& installer,
                                      const std::vector<RawRecordSpec>& records);

// Every regular file below `folder`, relative, with its bytes.
std::map<std::string, std::vector<std::uint8_t>> files_below(const std::filesystem::path& folder);

}  // namespace tour::setup::testing
