/*
 * Tabulates once 16 rows of four integer Catmull-Rom weights, each row summing to 256, and uses
 * the table to interpolate 32-bit pixels. bicubic_at weighs a 4x4 neighbourhood across and then
 * down; bicubic_in_column weighs four pixels of one column, repeating the edge rows. Each colour
 * is summed in integers, rounded by adding 128 and shifting right by 8, and clamped to 0..255;
 * alpha is forced to 0xFF.
 */
#include "logo/bicubic.h"

#include <algorithm>
#include <cmath>

namespace tour::logo {

namespace {

std::array<std::array<std::int32_t, 4>, kFractionSteps> make_weights() {
    std::array<std::array<std::int32_t, 4>, kFractionSteps> w{};
    for (int f = 0; f < kFractionSteps; ++f) {
        const double t = double(f) / kFractionSteps;
        int sum = 0;
        for (int k = 0; k < 4; ++k) {
            // Tap k sits at offset k-1, so its distance is t-(k-1). For example, f 8 (t 0.5) gives
            // distances 0.5+1, 0.5, 0.5-1 and 0.5-2, and the row (-16, 144, 144, -16).
            w[f][k] = static_cast<std::int32_t>(std::lround(catmull_rom(t - (k - 1)) * kWeightOne));
            sum += w[f][k];
        }
        // Rounding may leave the row a step off 256: the nearer tap takes it.
        w[f][t < 0.5 ? 1 : 2] += kWeightOne - sum;
    }
    return w;
}

std::uint8_t channel(std::int32_t weighted) {
    // Adding 128 before the shift rounds to nearest. The clamp is needed because the negative
    // outer weights can push a sum below 0 or above 255*256.
    return static_cast<std::uint8_t>(std::clamp((weighted + kWeightOne / 2) >> 8, 0, 255));
}

// Weighs four pixels with one row of weights, each colour byte apart.
std::uint32_t weigh(const std::uint32_t* const p[4], const std::array<std::int32_t, 4>& w) {
    std::int32_t b = 0, g = 0, r = 0;
    for (int k = 0; k < 4; ++k) {
        // Bytes are taken as blue in the low byte, then green, then red; the top byte is ignored.
        const std::uint32_t c = *p[k];
        b += w[k] * static_cast<std::int32_t>(c & 0xFF);
        g += w[k] * static_cast<std::int32_t>((c >> 8) & 0xFF);
        r += w[k] * static_cast<std::int32_t>((c >> 16) & 0xFF);
    }
    return 0xFF000000u | (std::uint32_t{channel(r)} << 16) | (std::uint32_t{channel(g)} << 8) | channel(b);
}

const std::uint32_t* pixel(const imaging::PixelImage& image, int x, int y) {
    // There is no bounds check; bicubic_at tests its range first and bicubic_in_column clamps the
    // row.
    return reinterpret_cast<const std::uint32_t*>(image.row(y)) + x;
}

}  // namespace

double catmull_rom(double d) {
    d = std::fabs(d);
    // For example, d 0 gives 1, d 1 gives -0.5+2.5-4+2 = 0, and d 1.5 gives -0.0625.
    if (d < 1) return 1.5 * d * d * d - 2.5 * d * d + 1;
    if (d < 2) return -0.5 * d * d * d + 2.5 * d * d - 4 * d + 2;
    return 0;
}

const std::array<std::array<std::int32_t, 4>, kFractionSteps>& bicubic_weights() {
    // The table is built on the first call only; C++ initialises a function-local static once,
    // even across threads.
    static const auto weights = make_weights();
    return weights;
}

std::optional<std::uint32_t> bicubic_at(const imaging::PixelImage& image, int x, int fx, int y, int fy) {
    // All of x-1..x+2 and y-1..y+2 must lie inside; for a 1000-pixel side, x and y may run from 1
    // to 997.
    if (x < 1 || y < 1 || x + 2 >= image.width || y + 2 >= image.height) return std::nullopt;
    if (fx == 0 && fy == 0) return *pixel(image, x, y) | 0xFF000000u;  // weights (0, 256, 0, 0) both ways
    const auto& w = bicubic_weights();
    // Each of the four rows across, then the four results down: in 32-bit
    // words, so the rows are weighed as colours again.
    std::uint32_t across[4];
    for (int k = 0; k < 4; ++k) {
        const std::uint32_t* row = pixel(image, x - 1, y - 1 + k);
        const std::uint32_t* const taps[4] = {row, row + 1, row + 2, row + 3};
        across[k] = weigh(taps, w[static_cast<std::size_t>(fx)]);
    }
    const std::uint32_t* const down[4] = {&across[0], &across[1], &across[2], &across[3]};
    // The fy row of weights combines the four row results, top to bottom.
    return weigh(down, w[static_cast<std::size_t>(fy)]);
}

std::uint32_t bicubic_in_column(const imaging::PixelImage& image, int x, int y, int fy) {
    const std::uint32_t* taps[4];
    // With fy 0 the weights are (0, 256, 0, 0), so the result is pixel (x, y) itself, made opaque.
    for (int k = 0; k < 4; ++k) taps[k] = pixel(image, x, std::clamp(y - 1 + k, 0, image.height - 1));
    return weigh(taps, bicubic_weights()[static_cast<std::size_t>(fy)]);
}

}  // namespace tour::logo
