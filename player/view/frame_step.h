// What every frame does to the view before it is drawn: movement, yaw
// wrap, zoom, the pitch clamp chain, and the rotation of view pixels into
// panorama directions as a fixed-point matrix.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "player/view/field_of_view.h"
#include "player/view/view_state.h"

namespace tour::player {

// Applies movement (0.025 degree per pixel of drag delta), wraps yaw into
// -180..180, zooms by 1.01 when a zoom flag is set, clamps pitch (only when
// zooming or moving) and remembers the drawn yaw and pitch. Returns the new
// zoom text (" " + 2 hfov / hfovMax as "##.000") when the zoom changed.
std::optional<std::string> step_view(ViewState& view, HalfVerticalFov& halfV,
                                     std::int32_t viewW, std::int32_t viewH);

// The pitch clamp chain alone (the first matching rule applies).
void clamp_pitch(ViewState& view, HalfVerticalFov& halfV, std::int32_t viewW, std::int32_t viewH);

// 2 * hfov / hfovMax formatted like "##.000" (no leading zero: ".500").
std::string zoom_text(float hfov, float hfovMax);

// The rotation M = Yaw x Pitch in 32-bit floats, its first two columns
// scaled by one view pixel's size at unit distance.
struct RotationMatrix {
    float m[3][3]{};
};
RotationMatrix rotation_matrix(float yaw, float pitch, float hfov, std::int32_t viewW);

// The fixed-point matrix: each entry M * s + 0.5, rounded, with
// s = 131072 / max(hfov in radians, 0.3). m10 is 0 by construction.
struct FixedMatrix {
    std::int32_t m00 = 0, m01 = 0, m02 = 0;
    std::int32_t m11 = 0, m12 = 0;
    std::int32_t m20 = 0, m21 = 0, m22 = 0;
};
FixedMatrix fixed_matrix(const RotationMatrix& rotation, float hfov);
FixedMatrix view_matrix(const ViewState& view, std::int32_t viewW);

// The ray of view pixel (i, j), j counted from the bottom row:
// x = -((viewW - 1) / 2) + 1 + i, y = -(viewH / 2) + 1 + j.
struct Ray {
    std::int32_t x = 0, y = 0, z = 0;
};
inline std::int32_t first_column_x(std::int32_t viewW) { return -((viewW - 1) / 2) + 1; }
inline std::int32_t row_y(std::int32_t viewH, std::int32_t j) { return -(viewH / 2) + 1 + j; }
// The ray at the first pixel of row j.
Ray row_start(const FixedMatrix& m, std::int32_t viewW, std::int32_t viewH, std::int32_t j);

// The view-centre position in panorama pixels for hot spots and the map.
struct PanoramaPoint {
    std::int32_t x = 0, y = 0;
};
PanoramaPoint view_centre(float yaw, float pitch, std::int32_t width, std::int32_t height);

}  // namespace tour::player
