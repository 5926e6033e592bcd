// Three-component vectors for the sample scenes' ray casting. Scene axes:
// x east, y up, z north; the viewer stands at the origin's floor point.
#pragma once
#include <cmath>

namespace tour::sample {

struct Vec {
    float x = 0, y = 0, z = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec operator*(Vec a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float length(Vec a) { return std::sqrt(dot(a, a)); }
inline Vec normalize(Vec a) { return a * (1 / length(a)); }

inline constexpr float kPi = 3.14159265358979f;

// The direction of a view yaw and pitch in degrees: yaw 0 is north (+z),
// yaw 90 east (+x); pitch 90 straight up.
inline Vec direction(float yaw_deg, float pitch_deg) {
    const float yaw = yaw_deg * kPi / 180, pitch = pitch_deg * kPi / 180;
    return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

}  // namespace tour::sample
