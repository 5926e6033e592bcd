// A logo for the tests whose colour tells where it was taken from: at
// angle a (radians, from the logo's downward axis towards its right, as
// the strip counts angles) and distance d from the centre,
//   red = 128 + 100 cos a, green = 128 + 100 sin a, blue = d / 2
// and white beyond the disc's rim.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "imaging/jpeg_encoder.h"
#include "imaging/pixel_image.h"

namespace tour::logo::testing {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline Rgb logo_colour(double row_offset, double column_offset) {
    const double d = std::hypot(row_offset, column_offset);
    if (d > 500) return {255, 255, 255};
    const double a = std::atan2(column_offset, row_offset);
    return {static_cast<int>(std::lround(128 + 100 * std::cos(a))), static_cast<int>(std::lround(128 + 100 * std::sin(a))),
            static_cast<int>(std::lround(d / 2))};
}

// The logo at `size` pixels a side (its geometry scaled from 1000).
inline imaging::PixelImage make_logo(int size = 1000) {
    imaging::PixelImage logo;
    logo.allocate(size, size, 32, false);
    const double k = 1000.0 / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Rgb c = logo_colour((y + 0.5) * k - 500, (x + 0.5) * k - 500);
            reinterpret_cast<std::uint32_t*>(logo.row(y))[x] =
                0xFF000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | std::uint32_t(c.b);
        }
    return logo;
}

inline std::vector<std::uint8_t> jpeg_of(const imaging::PixelImage& image, int quality = 95) {
    std::vector<std::uint8_t> out;
    imaging::encode_jpeg(imaging::source_of(image), quality, out);
    return out;
}

inline Rgb rgb(std::uint32_t pixel) {
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF), static_cast<int>(pixel & 0xFF)};
}

inline int distance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

}  // namespace tour::logo::testing
