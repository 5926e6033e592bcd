// A photograph-like panorama for the benchmarks, made at run time: smooth
// sky and ground ramps, a band of detailed "buildings" and fine noise, as
// 32-bit rows bottom first. JPEGs of it decode about as fast as photographs
// of the same size.
#pragma once
#include <cstdint>

#include "imaging/pixel_image.h"

namespace tour::bench {

inline imaging::PixelImage synthetic_panorama(int width, int height) {
    imaging::PixelImage img;
    img.allocate(width, height, 32, true);
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(img.row(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            int noise = static_cast<int>(seed >> 28) - 8;
            int r, g, b;
            if (y < height * 2 / 5) {  // sky
                r = 90 + y / 40, g = 140 + y / 50, b = 230 - y / 60;
            } else if (y < height * 3 / 5) {  // detailed band
                int block = ((x / 37) * 7 + (y / 23) * 13) % 11;
                r = 60 + block * 15 + (x % 37 < 3 ? 80 : 0), g = 50 + block * 12, b = 40 + (x * y) % 90;
            } else {  // ground
                r = 120 - (y - height * 3 / 5) / 30 + ((x / 5 + y / 7) % 9) * 6, g = 100 + ((x / 3) % 13) * 4, b = 60;
            }
            auto clamp = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
            row[x] = 0xFF000000u | clamp(r + noise) << 16 | clamp(g + noise) << 8 | clamp(b + noise);
        }
    }
    return img;
}

}  // namespace tour::bench
