/*
 * Advances the view by one frame and turns the result into the renderer's fixed-point ray matrix.
 * step_view applies the drag, wraps yaw, zooms, clamps pitch and records the drawn yaw and pitch,
 * which the next frame's drag starts from. view_matrix then builds the float Yaw x Pitch rotation,
 * with its x and y columns scaled to one view pixel, and converts it to integers. row_start
 * applies that matrix to a row's first pixel. view_centre maps yaw and pitch to picture pixels for
 * hot spots and the map.
 */
#include "player/view/frame_step.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "player/view/renderer_constants.h"
#include "player/view/rounding.h"

namespace tour::player {

namespace {

void wrap_yaw(ViewState& view) {
    if (!std::isfinite(view.yaw)) view.yaw = 0.0f;
    // The fmod bounds the loops below to a few passes. For example 7300 becomes 100, and -7300
    // becomes -100 because fmod keeps the sign.
    if (std::fabs(view.yaw) > 3600.0f) view.yaw = std::fmod(view.yaw, 360.0f);
    while (view.yaw > 180.0f) view.yaw -= 360.0f;
    while (view.yaw < -180.0f) view.yaw += 360.0f;
}

bool zoom(ViewState& view) {
    bool changed = false;
    // Each flag steps only while hfov is inside its limit, so the last step can pass the limit by
    // less than one step: 25.2 zooms in to about 24.95. When both flags are set, the two steps
    // roughly cancel but still count as a change.
    if (view.zoomIn && view.hfov > view.hfovMin) {
        view.hfov = view.hfov / kZoomStep;
        changed = true;
    }
    if (view.zoomOut && view.hfov < view.hfovMax) {
        view.hfov = view.hfov * kZoomStep;
        changed = true;
    }
    return changed;
}

// Sine and cosine of a float angle, computed in double and held as floats.
float sin_f(float a) { return static_cast<float>(std::sin(static_cast<double>(a))); }
float cos_f(float a) { return static_cast<float>(std::cos(static_cast<double>(a))); }

}  // namespace

std::string zoom_text(float hfov, float hfovMax) {
    const float ratio = 2.0f * hfov / hfovMax;
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.3f", static_cast<double>(ratio));
    std::string text = digits;
    // Drops the leading zero: hfov 30 with hfovMax 120 gives 0.500, shown as " .500"; -0.250
    // becomes "-.250".
    if (text.starts_with("0.")) text.erase(0, 1);
    else if (text.starts_with("-0.")) text.erase(1, 1);
    return " " + text;
}

void clamp_pitch(ViewState& view, HalfVerticalFov& halfV, std::int32_t viewW, std::int32_t viewH) {
    const float h = halfV(view.hfov, viewW, viewH);
    // Keeps the whole view inside a picture edge that is not at a pole. For example, pitchMax 45
    // with a vertical half field of view of 30 pulls pitch 20 down to 15. At exactly plus or minus
    // 90 only the centre is held at the pole.
    if (view.pitch > view.pitchMax - h && view.pitchMax != 90.0f) view.pitch = view.pitchMax - h;
    else if (view.pitch > view.pitchMax) view.pitch = view.pitchMax;
    else if (view.pitch < view.pitchMin + h && view.pitchMin != -90.0f) view.pitch = view.pitchMin + h;
    else if (view.pitch < view.pitchMin) view.pitch = view.pitchMin;
}

std::optional<std::string> step_view(ViewState& view, HalfVerticalFov& halfV,
                                     std::int32_t viewW, std::int32_t viewH) {
    if (view.moving) {
        // The drag offset is added to the last drawn angles, so a held offset keeps turning the
        // view: dragDx 40 adds 1 degree every frame.
        view.pitch = view.drawnPitch + kTurnPerPixel * static_cast<float>(view.dragDy);
        view.yaw = view.drawnYaw + kTurnPerPixel * static_cast<float>(view.dragDx);
    }
    wrap_yaw(view);
    std::optional<std::string> text;
    if (zoom(view)) text = zoom_text(view.hfov, view.hfovMax);
    // Only zooming or moving clamps pitch, so a start pitch is left as set until one of them
    // happens.
    if (view.zoomIn || view.zoomOut || view.moving) clamp_pitch(view, halfV, viewW, viewH);
    view.drawnYaw = view.yaw;
    view.drawnPitch = view.pitch;
    return text;
}

RotationMatrix rotation_matrix(float yaw, float pitch, float hfov, std::int32_t viewW) {
    const float y = yaw * kDegToRad, p = pitch * kDegToRad;
    const float cy = cos_f(y), sy = sin_f(y), cp = cos_f(p), sp = sin_f(p);
    const float halfRad = hfov * kDegToRad / 2.0f;
    // f is the width of one view pixel at unit distance; hfov 90 and viewW 400 give 2 * 1 / 400 =
    // 0.005.
    const float f = 2.0f * static_cast<float>(std::tan(static_cast<double>(halfRad))) /
                    static_cast<float>(viewW);
    // Y x P with Y = [[cy,0,sy],[0,1,0],[-sy,0,cy]], P = [[1,0,0],[0,cp,-sp],[0,sp,cp]].
    RotationMatrix r;
    r.m[0][0] = cy * f;
    r.m[0][1] = (sy * sp) * f;
    r.m[0][2] = sy * cp;
    r.m[1][0] = 0.0f * f;
    r.m[1][1] = cp * f;
    r.m[1][2] = -sp;
    r.m[2][0] = -sy * f;
    r.m[2][1] = (cy * sp) * f;
    r.m[2][2] = cy * cp;
    return r;
}

FixedMatrix fixed_matrix(const RotationMatrix& r, float hfov) {
    const float rad = hfov * kDegToRad;
    // 131072 is 2^17. hfov 90 gives about 83443; below about 17.2 degrees the 0.3 radian floor
    // holds the scale fixed.
    const double s = 131072.0 / std::max(static_cast<double>(rad), 0.3);
    auto fix = [s](float v) { return round_biased(static_cast<double>(v) * s); };
    FixedMatrix m;
    m.m00 = fix(r.m[0][0]);
    m.m01 = fix(r.m[0][1]);
    m.m02 = fix(r.m[0][2]);
    m.m11 = fix(r.m[1][1]);
    m.m12 = fix(r.m[1][2]);
    m.m20 = fix(r.m[2][0]);
    m.m21 = fix(r.m[2][1]);
    m.m22 = fix(r.m[2][2]);
    return m;
}

FixedMatrix view_matrix(const ViewState& view, std::int32_t viewW) {
    return fixed_matrix(rotation_matrix(view.yaw, view.pitch, view.hfov, viewW), view.hfov);
}

Ray row_start(const FixedMatrix& m, std::int32_t viewW, std::int32_t viewH, std::int32_t j) {
    // For a 400 x 300 view and row 0 this gives x = -198 and y = -149.
    const std::int32_t x = first_column_x(viewW), y = row_y(viewH, j);
    return {m.m00 * x + m.m01 * y + m.m02, m.m11 * y + m.m12, m.m20 * x + m.m21 * y + m.m22};
}

PanoramaPoint view_centre(float yaw, float pitch, std::int32_t width, std::int32_t height) {
    // The factors are slightly under 1/360 and 1/180, so yaw 0 on a 2048-wide picture gives
    // 1021.13, which rounds to 1021 rather than 1024; pitch 0 on a 1024-high picture gives 511.
    const float x = static_cast<float>(width) * (180.0f + yaw) * kPerDegreeAcross;
    const float y = static_cast<float>(height) * (90.0f + pitch) * kPerDegreeUp;
    return {round_even(x), round_even(y)};
}

}  // namespace tour::player
