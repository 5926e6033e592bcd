// The player's view: where it looks, how wide, and the flags that
// navigation sets for the renderer. Angles are in degrees.
#pragma once
#include <cstdint>

namespace tour::player {

enum class Quality : int { Draft = 0, Mixed = 1, High = 2 };

struct ViewState {
    float yaw = 0.0f;      // view centre, kept within -180..180
    float pitch = 0.0f;    // view centre, up is positive
    float hfov = 90.0f;    // horizontal field of view ("zoom")
    float hfovMin = 25.0f;
    float hfovMax = 121.0f;  // before the field-of-view fitting
    float pitchMin = -90.0f;
    float pitchMax = 90.0f;

    bool moving = false;   // dragged or turned by navigation
    bool zoomIn = false;
    bool zoomOut = false;
    std::int32_t dragDx = 0;  // drag or turning deltas
    std::int32_t dragDy = 0;
    float drawnYaw = 0.0f;    // yaw and pitch of the last drawn frame
    float drawnPitch = 0.0f;

    Quality quality = Quality::Draft;
};

}  // namespace tour::player
