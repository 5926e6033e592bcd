// Reading a PNG picture back in tests (RGB, top row first).
#pragma once
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tour::player::testing {

struct Png {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    // 0xRRGGBB of pixel (x, y), y counted from the top.
    std::uint32_t at(int x, int y) const {
        const std::uint8_t* p = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
        return std::uint32_t{p[0]} << 16 | p[1] << 8 | p[2];
    }
};

inline Png read_png(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Png out;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
    image.format = PNG_FORMAT_RGB;
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) return {};
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

}  // namespace tour::player::testing
