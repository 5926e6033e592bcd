// The fixed tables of the JPEG encoder: zig-zag order (ITU-T T.81 Figure
// A.6), the base quantisation tables (T.81 Annex K Tables K.1 and K.2), the
// quality rule and the AAN scale factors folded into the divisors.
#pragma once
#include <array>
#include <cstdint>

namespace tour::imaging::detail {

// kZigzagToNatural[z] = row * 8 + column of zig-zag index z.
extern const std::array<std::uint8_t, 64> kZigzagToNatural;

// Table K.1 (luminance) and K.2 (chrominance), in natural (row-major) order.
extern const std::array<std::uint8_t, 64> kLuminanceBase;
extern const std::array<std::uint8_t, 64> kChrominanceBase;

// aan[k] = 1 / (sqrt(8) * s_k), s_0 = 1, s_k = sqrt(2) * cos(k * pi / 16).
extern const std::array<float, 8> kAanScale;

// Qualities outside 50..100 are replaced by 75.
int effective_quality(int quality);

struct QuantTable {
    std::array<std::uint8_t, 64> zigzag{};   // the values written to DQT, zig-zag order
    std::array<float, 64> divisor{};         // natural order: aan[r] * aan[c] / t
    std::array<float, 64> divisor_transposed{};  // the same at c * 8 + r, for the SIMD path
};

// t = round_half_even((base * (200 - 2q) + 50) / 100), clamped to 1..255.
QuantTable make_quant_table(const std::array<std::uint8_t, 64>& base_natural, int quality);

}  // namespace tour::imaging::detail
