#include <algorithm>

#include "player/tests/harness.h"

namespace tour::player::testing {

void advance_frame(ViewState& v) {
    if (v.moving) {
        // While dragging, each angle is the last drawn one plus 0.025 degrees per pixel of drag.
        v.pitch = v.drawnPitch + 0.025f * static_cast<float>(v.dragDy);
        v.yaw = v.drawnYaw + 0.025f * static_cast<float>(v.dragDx);
    }
    while (v.yaw > 180.0f) v.yaw -= 360.0f;
    while (v.yaw < -180.0f) v.yaw += 360.0f;
    // Each frame zooms by 1% until the limit is passed.
    if (v.zoomIn && v.hfov > v.hfovMin) v.hfov /= 1.01f;
    if (v.zoomOut && v.hfov < v.hfovMax) v.hfov *= 1.01f;
    v.pitch = std::clamp(v.pitch, v.pitchMin, v.pitchMax);
    v.drawnYaw = v.yaw;
    v.drawnPitch = v.pitch;
}

Mask test_arrow() {
    Mask m{};
    // Fills rows 4..47 and columns 10..41, with 1 on the border and 2 inside.
    for (int j = 4; j < 48; ++j)
        for (int i = 10; i < 42; ++i)
            m[j * kMaskSize + i] = (j == 4 || j == 47 || i == 10 || i == 41) ? 1 : 2;
    return m;
}

}  // namespace tour::player::testing
