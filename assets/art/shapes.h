// Signed distances of simple shapes (negative inside, in pixels) and the
// smooth steps that turn them into anti-aliased coverage and bevel heights.
#pragma once
#include <algorithm>
#include <cmath>

namespace tour::art {

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline float smoothstep(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Coverage of a pixel by a shape from its signed distance at the pixel centre.
inline float coverage(float d) { return clamp01(0.5f - d); }

// Rectangle (x0, y0)-(x1, y1) with corners rounded by radius r.
inline float sd_round_rect(float px, float py, float x0, float y0, float x1, float y1, float r) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Ellipse centred at (cx, cy) with half axes a, b. Close to the true distance
// near the outline, which is where bevels and edges need it.
inline float sd_ellipse(float px, float py, float cx, float cy, float a, float b) {
    const float x = (px - cx) / a, y = (py - cy) / b;
    const float k0 = std::sqrt(x * x + y * y);
    if (k0 < 1e-6f) return -std::min(a, b);
    const float xx = (px - cx) / (a * a), yy = (py - cy) / (b * b);
    const float k1 = std::sqrt(xx * xx + yy * yy);
    return k0 * (k0 - 1) / k1;
}

inline float sd_circle(float px, float py, float cx, float cy, float r) {
    return std::hypot(px - cx, py - cy) - r;
}

// Distance to the segment (ax, ay)-(bx, by).
inline float dist_segment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Point in polygon (even-odd rule), vertices as x0, y0, x1, y1, ...
template <std::size_t N>
bool inside_polygon(float px, float py, const float (&v)[N]) {
    static_assert(N % 2 == 0 && N >= 6);
    bool in = false;
    for (std::size_t i = 0, j = N - 2; i < N; j = i, i += 2) {
        const float xi = v[i], yi = v[i + 1], xj = v[j], yj = v[j + 1];
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

}  // namespace tour::art
