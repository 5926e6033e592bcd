// Writing a picture as PNG (8-bit RGB, no alpha) through libpng: the
// player's snapshots and any picture a test or tool wants to look at.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "imaging/jpeg_encoder.h"

namespace tour::imaging {

// The PNG bytes of the picture (blue, green, red pixels, rows as the
// source lays them out; a fourth byte is dropped). Empty when the picture
// cannot be encoded.
std::vector<std::uint8_t> encode_png(const EncoderSource& source);

// Writes the PNG through a temporary file.
ImageWrite write_png_file(const std::filesystem::path& path, const EncoderSource& source);

}  // namespace tour::imaging
