/*
 * Repacks 0xAARRGGBB words into red, green, blue, alpha bytes and writes them with libpng's
 * simplified write API.
 */
#include "assets/art/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tour::art {

void write_png(const std::string& path, int width, int height, std::span<const std::uint32_t> argb) {
    std::vector<std::uint8_t> rgba(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        rgba[i * 4 + 0] = std::uint8_t(argb[i] >> 16);
        rgba[i * 4 + 1] = std::uint8_t(argb[i] >> 8);
        rgba[i * 4 + 2] = std::uint8_t(argb[i]);
        rgba[i * 4 + 3] = std::uint8_t(argb[i] >> 24);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    // The row stride is width * 4 bytes; on failure libpng's message is added to the exception.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), width * 4, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + image.message);
}

}  // namespace tour::art
