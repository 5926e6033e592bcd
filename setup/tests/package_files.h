// Helpers for the setup tests: a scratch folder, files of known content,
// and reading files back.
#pragma once
#include <cstdint>
#include <filesystem>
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
