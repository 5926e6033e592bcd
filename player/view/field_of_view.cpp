#include "player/view/field_of_view.h"

#include <cmath>

#include "player/view/renderer_constants.h"

namespace tour::player {

float HalfVerticalFov::operator()(float hfov, std::int32_t viewW, std::int32_t viewH) {
    if (valid_ && hfov == hfov_ && viewW == viewW_ && viewH == viewH_) return value_;
    const float half = hfov * kDegToRad / 2.0f;
    const double ratio = viewW > 0 ? static_cast<double>(viewH) / viewW : 0.0;
    value_ = static_cast<float>(std::atan(std::tan(static_cast<double>(half)) * ratio) /
                                static_cast<double>(kDegToRad));
    hfov_ = hfov;
    viewW_ = viewW;
    viewH_ = viewH;
    valid_ = true;
    return value_;
}

namespace {

// Vertical coverage of the picture in degrees; 0 for a picture without pixels.
float coverage(std::int32_t width, std::int32_t height) {
    if (width < 1 || height < 1) return 0.0f;
    return 180.0f * static_cast<float>(height) / static_cast<float>(width);
}

// Narrows hfovMax until twice the vertical half field of view fits between
// the pitch limits. With no vertical room at all (a picture of height 0)
// there is nothing to fit, and the loop would never end: it is skipped.
void fit_widest_view(ViewState& view, HalfVerticalFov& halfV, float c, std::int32_t viewW,
                     std::int32_t viewH) {
    const float room = view.pitchMax - view.pitchMin;
    if (!(room > 0.0f)) return;
    float v = c;
    for (int step = 0; 2.0f * v >= room && step < 100000; ++step) {
        view.hfovMax = view.hfovMax / kZoomStep;
        v = halfV(view.hfovMax, viewW, viewH);
    }
}

}  // namespace

void set_up_field_of_view(ViewState& view, HalfVerticalFov& halfV, const FieldOfViewInput& in) {
    view.hfov = 20.0f * static_cast<float>(in.zoomItem);
    view.hfovMin = 25.0f;
    view.hfovMax = 121.0f;
    if (view.hfovMin >= view.hfov) view.hfov = view.hfovMin + 1.01f;

    const bool usable = in.pitchLimit >= 65.0f && in.pitchLimit <= 90.0f;  // false for NaN too
    const float limit = usable ? in.pitchLimit : 90.0f;
    view.pitchMax = limit;
    view.pitchMin = -limit;
    const float c = coverage(in.width, in.height);
    if (c < view.pitchMax) view.pitchMax = c;
    if (-c > view.pitchMin) view.pitchMin = -c;

    fit_widest_view(view, halfV, c, in.viewW, in.viewH);
    if (view.hfov >= view.hfovMax) view.hfov = view.hfovMax - 1.0f;
    // A very flat picture can leave hfovMax below one degree: keep the
    // field of view positive (a negative one would mirror the view).
    if (!(view.hfov > 0.0f)) view.hfov = view.hfovMax;

    view.yaw = in.startYaw;
    view.pitch = in.startPitch;
    view.drawnYaw = 0.0f;
    view.drawnPitch = 0.0f;
    if (in.enlarged) {
        view.hfov = 1.5f * view.hfov;
        if (view.hfov > view.hfovMax) view.hfov = view.hfovMax;
    }
}

}  // namespace tour::player
