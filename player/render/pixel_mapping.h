// From a view ray (X, Y, Z) to the panorama pixel it hits, through the
// angle tables: the Draft renderer's nearest pixel and the Smooth
// renderer's position in 1/256 pixel. These are the reference forms; the
// vector paths must give the same answers.
#pragma once
#include <cstdint>

#include "player/render/angle_tables.h"

namespace tour::player {

// Draft column for a ray with horizontal components x (right) and z (ahead).
inline std::int32_t draft_column(const AngleTables& t, std::int32_t x, std::int32_t z) {
    if (z > 0) return x > 0 ? t.colFrontRight[angle_index(x, z)] : t.colFrontLeft[angle_index(-x, z)];
    if (z == 0) return x > 0 ? 3 * (t.width >> 2) : (t.width >> 2);
    return x < 0 ? t.angle[angle_index(-x, -z)] : t.colBackRight[angle_index(x, -z)];
}

// Draft row for a ray with vertical component y and horizontal distance d.
inline std::int32_t draft_row(const AngleTables& t, std::int32_t y, std::int32_t d) {
    return y >= 0 ? t.rowUp[plain_index(y, d)] : t.rowDown[plain_index(-y, d)];
}

// Index of the source pixel (row * W + column) that a Draft ray copies.
inline std::int64_t draft_source_index(const AngleTables& t, std::int32_t x, std::int32_t y,
                                       std::int32_t z) {
    const std::int32_t d = horizontal_distance(t, x, z);
    return std::int64_t{draft_row(t, y, d)} * t.width + draft_column(t, x, z);
}

// fine(z, x): the angle of (x, z) in 1/256 pixel, 0 straight ahead,
// positive to the right (or up), +-64 W at a quarter turn.
inline std::int32_t fine_angle(const AngleTables& t, std::int32_t z, std::int32_t x) {
    const std::int32_t w = t.width;
    if (z > 0) return x > 0 ? t.fine[angle_index(x, z)] : -t.fine[angle_index(-x, z)];
    if (z == 0) return x > 0 ? 64 * w : -64 * w;
    return x < 0 ? t.fine[angle_index(-x, -z)] - 128 * w : 128 * w - t.fine[angle_index(x, -z)];
}

// The Smooth renderer's sample position: fine longitude g and latitude e.
struct FinePosition {
    std::int32_t g = 0, e = 0;
};
inline FinePosition smooth_position(const AngleTables& t, std::int32_t x, std::int32_t y,
                                    std::int32_t z) {
    const std::int32_t d = horizontal_distance(t, x, z);
    return {fine_angle(t, z, x), fine_angle(t, d, y)};
}

// One channel of the bilinear blend with the renderer's shifts:
// full white gives 253.
inline std::uint32_t blend_channel(std::uint32_t p00, std::uint32_t p01, std::uint32_t p10,
                                   std::uint32_t p11, std::uint32_t fx, std::uint32_t fy) {
    const std::uint32_t top = fx * p01 + (255 - fx) * p00;
    const std::uint32_t bottom = fx * p11 + (255 - fx) * p10;
    const std::uint32_t v = 16 * (fy * (bottom >> 4) + (255 - fy) * (top >> 4));
    return v >> 16;
}

}  // namespace tour::player
