/*
 * Fills the per-panorama angle tables and supplies a shared 256 by 256 product table. BuildTables
 * evaluates angle_pixels once per index and rounds the result into whole-pixel and 1/256-pixel
 * forms. It then derives the row tables by clamping to the picture's rows and the column tables by
 * wrapping around its width.
 */
#include "player/render/angle_tables.h"

#include <algorithm>
#include <cmath>

#include "player/view/renderer_constants.h"
#include "player/view/rounding.h"

namespace tour::player {

namespace {

ProductTable make_product_table() {
    // The largest entry is 255 * 255 = 65025.
    ProductTable t{};
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j) t[i][j] = i * j;
    return t;
}

std::int32_t wrap(std::int32_t v, std::int32_t w) {
    // % keeps the sign of v, so wrapping -3 into 1024 first gives -3 and then 1021.
    v %= w;
    return v < 0 ? v + w : v;
}

// a_k in pixels: R * atan(t / (1 - t)) with t = (k + 1) / 4096; the last
// two entries are the quarter turn (t = 1 makes the ratio infinite).
double angle_pixels(double r, int k) {
    // At k = 4095, t is 1 and t / (1 - t) would divide by zero, so both of the last two entries
    // return a quarter turn directly.
    if (k >= 4095) return k == 4096 ? r * static_cast<double>(kHalfPi) : r * (M_PI / 2);
    const double t = (k + 1) / 4096.0;
    // Example: W = 4096 gives r ≈ 651.9; k = 2047 gives t = 0.5 and atan(1) = pi/4, about 512
    // pixels, an eighth of the width.
    return r * std::atan(t / (1.0 - t));
}

}  // namespace

const ProductTable& product_table() {
    // Built on first use; the initialisation of a static local is thread-safe.
    static const ProductTable table = make_product_table();
    return table;
}

void BuildTables(AngleTables& t, std::int32_t width, std::int32_t height) {
    // Reset first, so a picture with no pixels leaves zeroed tables that still record its width
    // and height.
    t = AngleTables{};
    t.width = width;
    t.height = height;
    if (width < 1 || height < 1) return;
    const float r = static_cast<float>(width) / (2.0f * kPi);  // pixels per radian
    const std::int32_t halfW = width >> 1, halfH = height >> 1;
    for (int k = 0; k < kTableSize; ++k) {
        const double a = angle_pixels(r, k);
        const std::int32_t n = round_biased(a);
        t.fine[k] = round_biased(256.0 * a);
        t.angle[k] = wrap(n, width);
        // Example: H = 2048 and n = 512 give rowUp 1536 and rowDown 513.
        t.rowUp[k] = std::clamp(halfH + n, 0, height - 1);
        t.rowDown[k] = std::clamp(halfH - n + 1, 1, height);
        t.colFrontRight[k] = wrap(halfW + n, width);
        t.colFrontLeft[k] = wrap(halfW - n, width);
        t.colBackRight[k] = wrap(width - n, width);
        // Uses the same guard as angle_pixels, so the last two hypot entries are 4096 * sqrt(2),
        // about 5793.
        const double tk = k >= 4095 ? 1.0 : (k + 1) / 4096.0;
        t.hypot[k] = round_even(4096.0 * std::sqrt(1.0 + tk * tk));
        t.columns[k] = t.colFrontRight[k];
        t.columns[kTableSize + k] = t.colFrontLeft[k];
        t.columns[2 * kTableSize + k] = t.angle[k];
        t.columns[3 * kTableSize + k] = t.colBackRight[k];
    }
}

}  // namespace tour::player
