// Fixed-point bicubic sampling of 32-bit pixels: the colour at a position
// given in whole pixels plus sixteenths, from the 4 x 4 pixels around it,
// with 8-bit weights of the Catmull-Rom kernel tabulated for the sixteen
// fractional steps. Each of blue, green and red is weighted separately and
// clamped to 0..255; the fourth byte is set to 0xFF.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "imaging/pixel_image.h"

namespace tour::logo {

inline constexpr int kFractionSteps = 16;

// The Catmull-Rom kernel (Keys, a = -0.5) at distance d: 1 at 0, 0 at
// every other whole distance, 0 beyond 2.
double catmull_rom(double d);

inline constexpr int kWeightOne = 256;

// weights[f][k]: the weight of tap k (offsets -1, 0, +1, +2) at fraction
// f / 16. Each row adds up to 256; row 0 is (0, 256, 0, 0).
const std::array<std::array<std::int32_t, 4>, kFractionSteps>& bicubic_weights();

// The colour at (x + fx/16, y + fy/16) of a 32-bit picture; nothing when
// any of the 4 x 4 pixels (x-1..x+2, y-1..y+2) lies outside it.
std::optional<std::uint32_t> bicubic_at(const imaging::PixelImage& image, int x, int fx, int y, int fy);

// The colour at row y + fy/16 of column x, from the 4 pixels above and
// below, rows outside the picture taken from its first or last row.
std::uint32_t bicubic_in_column(const imaging::PixelImage& image, int x, int y, int fy);

}  // namespace tour::logo
