// The per-panorama lookup tables that turn ratios of view-ray coordinates
// into panorama columns and rows without trigonometry per pixel.
//
// For k = 0..4095, t_k = (k + 1) / 4096 and a_k = R * atan(t_k / (1 - t_k))
// with R = W / (2 pi) pixels per radian; a_4096 = R * pi / 2. An index
// u(p, q) = floor(4096 p / (p + q)) selects atan(p / q).
#pragma once
#include <array>
#include <cstdint>

namespace tour::player {

inline constexpr int kTableSize = 4097;
using AngleTable = std::array<std::int32_t, kTableSize>;

struct AngleTables {
    std::int32_t width = 0;   // W of the panorama the tables were built for
    std::int32_t height = 0;  // H
    AngleTable fine{};           // A256: 256 * a_k + 0.5, rounded (1/256 pixel)
    AngleTable angle{};          // A: n_k = a_k + 0.5, rounded, wrapped into 0..W-1
    AngleTable rowUp{};          // H/2 + n_k, clamped to 0..H-1
    AngleTable rowDown{};        // H/2 - n_k + 1, clamped to 1..H
    AngleTable colFrontRight{};  // W/2 + n_k, wrapped
    AngleTable colFrontLeft{};   // W/2 - n_k, wrapped
    AngleTable colBackRight{};   // W - n_k, wrapped
    AngleTable hypot{};          // 4096 * sqrt(1 + t_k^2), rounded; entry 4096 = 4096 * sqrt(2)

    // The four column tables side by side (front right, front left, back
    // left = A, back right), so a vector path picks any of them in one load.
    std::array<std::int32_t, 4 * kTableSize> columns{};
};

// Entry (i, j) = i * j for the bilinear weights; the renderers multiply
// directly, which gives the same values.
using ProductTable = std::array<std::array<std::int32_t, 256>, 256>;
const ProductTable& product_table();

// Builds every table for a panorama of width W and height H. A picture
// without pixels (W or H below 1) gives all-zero tables.
void BuildTables(AngleTables& tables, std::int32_t width, std::int32_t height);

// u(p, q) for p, q >= 0: floor(4096 p / (p + q)), or, when p > q,
// 4096 - floor(4096 q / (p + q)) to keep the smaller quantity's precision.
// Both zero gives 0.
inline std::int32_t angle_index(std::int32_t p, std::int32_t q) {
    const std::int64_t sum = std::int64_t{p} + q;
    if (sum == 0) return 0;
    if (p > q) return 4096 - static_cast<std::int32_t>((std::int64_t{q} * 4096) / sum);
    return static_cast<std::int32_t>((std::int64_t{p} * 4096) / sum);
}

// floor(4096 p / (p + q)) without the p > q variant (the Draft row index).
inline std::int32_t plain_index(std::int32_t p, std::int32_t q) {
    const std::int64_t sum = std::int64_t{p} + q;
    if (sum == 0) return 0;
    return static_cast<std::int32_t>((std::int64_t{p} * 4096) / sum);
}

// Horizontal distance sqrt(X^2 + Z^2) from the hypot table:
// (hypot[floor(4096 min / max)] * max) >> 12 over the absolute values.
inline std::int32_t horizontal_distance(const AngleTables& t, std::int32_t x, std::int32_t z) {
    const std::int32_t ax = x < 0 ? -x : x, az = z < 0 ? -z : z;
    const std::int32_t lo = ax < az ? ax : az, hi = ax < az ? az : ax;
    if (hi == 0) return 0;
    const auto index = static_cast<std::int32_t>((std::int64_t{lo} * 4096) / hi);
    return static_cast<std::int32_t>((std::int64_t{t.hypot[index]} * hi) >> 12);
}

}  // namespace tour::player
