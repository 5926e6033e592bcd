// Reading a whole file into memory, as the picture decoder wants it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace tour::imaging {

// False when the file cannot be opened or read.
bool read_file_bytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);

}  // namespace tour::imaging
