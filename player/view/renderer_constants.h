// The renderer's angle constants: pi, pi/180 and pi/2 held as 32-bit
// floats, and the view-centre factors, exactly as the renderer uses them.
#pragma once

namespace tour::player {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kHalfPi = kPi / 2.0f;

// Degrees of turn per pixel of drag offset per frame.
inline constexpr float kTurnPerPixel = 0.025f;
// Zoom factor per frame while a zoom key or button is held.
inline constexpr float kZoomStep = 1.01f;

// The view-centre output for hot spots and the map uses these two factors,
// not 1/360 and 1/180.
inline constexpr float kPerDegreeAcross = 0.00277f;
inline constexpr float kPerDegreeUp = 0.00555f;

}  // namespace tour::player
