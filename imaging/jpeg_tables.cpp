/*
 * Builds a quantisation table for a quality: scaled values in zig-zag order for the DQT segment,
 * and float divisors with the AAN scale factors folded in. The quality fixes one scale for the
 * whole table, from 100 at quality 50 down to 0 at quality 100; each base value is scaled, rounded
 * and clamped. The divisors are then filled by natural position, with a copy at column * 8 + row.
 */
#include "imaging/jpeg_tables.h"

#include <algorithm>
#include <cmath>

namespace tour::imaging::detail {

const std::array<std::uint8_t, 64> kZigzagToNatural = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

const std::array<std::uint8_t, 64> kLuminanceBase = {
    16, 11, 10, 16, 24,  40,  51,  61,   //
    12, 12, 14, 19, 26,  58,  60,  55,   //
    14, 13, 16, 24, 40,  57,  69,  56,   //
    14, 17, 22, 29, 51,  87,  80,  62,   //
    18, 22, 37, 56, 68,  109, 103, 77,   //
    24, 35, 55, 64, 81,  104, 113, 92,   //
    49, 64, 78, 87, 103, 121, 120, 101,  //
    72, 92, 95, 98, 112, 100, 103, 99};

const std::array<std::uint8_t, 64> kChrominanceBase = {
    17, 18, 24, 47, 99, 99, 99, 99,  //
    18, 21, 26, 66, 99, 99, 99, 99,  //
    24, 26, 56, 99, 99, 99, 99, 99,  //
    47, 66, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99};

const std::array<float, 8> kAanScale = {
    0.353553390593273f, 0.25489778955208f,  0.270598050073098f, 0.300672443467523f,
    0.353553390593273f, 0.449988111568207f, 0.653281482438186f, 1.28145772387074f};

int effective_quality(int quality) { return quality < 50 || quality > 100 ? 75 : quality; }

QuantTable make_quant_table(const std::array<std::uint8_t, 64>& base_natural, int quality) {
    const int scale = 200 - 2 * effective_quality(quality);
    QuantTable table;
    for (int z = 0; z < 64; ++z) {
        int n = kZigzagToNatural[z];
        // Example: quality 75 gives scale 50, and base 16 gives 850 / 100 = 8.5, rounded to 8; at
        // quality 100 every value is 0.5, rounded to 0 and clamped to 1.
        double t = std::nearbyint((base_natural[n] * scale + 50) / 100.0);  // halves to even
        table.zigzag[z] = static_cast<std::uint8_t>(std::clamp(t, 1.0, 255.0));
    }
    for (int n = 0; n < 64; ++n) {
        // Inverse lookup of the zig-zag index holding natural position n, so each divisor uses the
        // same value that DQT writes.
        int z = static_cast<int>(std::find(kZigzagToNatural.begin(), kZigzagToNatural.end(), n) -
                                 kZigzagToNatural.begin());
        float product = kAanScale[n / 8] * kAanScale[n % 8];
        table.divisor[n] = product / static_cast<float>(table.zigzag[z]);
        table.divisor_transposed[(n % 8) * 8 + n / 8] = table.divisor[n];
    }
    return table;
}

}  // namespace tour::imaging::detail
