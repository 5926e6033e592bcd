// The field of view of a panorama: start values, the pitch limits that
// the picture's vertical coverage allows, and the fitting of the widest
// field of view so that the view never shows beyond the picture's edges.
#pragma once
#include <cstdint>

#include "player/view/view_state.h"

namespace tour::player {

// halfV(f): the vertical half field of view, in degrees, of a view of
// viewW x viewH pixels whose horizontal field of view is f degrees.
// Remembers the last answer, keyed on f and on the view size.
class HalfVerticalFov {
public:
    float operator()(float hfov, std::int32_t viewW, std::int32_t viewH);

private:
    bool valid_ = false;
    float hfov_ = 0.0f;
    std::int32_t viewW_ = 0, viewH_ = 0;
    float value_ = 0.0f;
};

// What a panorama load brings to the field-of-view set-up.
struct FieldOfViewInput {
    std::int32_t zoomItem = 4;     // options ZOM, 1..6
    float pitchLimit = 90.0f;      // options ANG
    std::int32_t width = 0;        // panorama W
    std::int32_t height = 0;       // panorama H
    std::int32_t viewW = 400;
    std::int32_t viewH = 300;
    float startYaw = 0.0f;
    float startPitch = 0.0f;
    bool enlarged = false;         // the window's enlarged full-size state
};

// Sets hfov, hfovMin, hfovMax, pitchMin, pitchMax, yaw and pitch for a newly
// loaded panorama, and the drawn yaw and pitch to 0 so that the first frame
// counts as a change.
void set_up_field_of_view(ViewState& view, HalfVerticalFov& halfV, const FieldOfViewInput& in);

}  // namespace tour::player
