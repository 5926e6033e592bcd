// Writes a picture with an alpha channel as a PNG file (the format desktop
// icons are installed in).
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace tour::art {

// `argb` holds width * height 0xAARRGGBB pixels (straight alpha), top row
// first. Throws std::runtime_error when the file cannot be written.
void write_png(const std::string& path, int width, int height, std::span<const std::uint32_t> argb);

}  // namespace tour::art
