/*
 * Reads a whole file in one go: opened at its end, the read position gives the size, then
 * everything is read from the start.
 */
#include "imaging/file_bytes.h"

#include <fstream>

namespace tour::imaging {

bool read_file_bytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::streamoff size = in.tellg();
    if (size < 0) return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), size));
}

}  // namespace tour::imaging
