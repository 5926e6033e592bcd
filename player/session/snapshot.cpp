#include "player/session/snapshot.h"

#include <algorithm>

#include "platform/display_text.h"

namespace tour::player {

Snapshot render_snapshot(TourSession& s, const SnapshotRequest& r) {
    if (s.tour.count < 1) return {Snapshot::Outcome::kNoPanoramas, "the tour holds no panoramas"};
    if (!set_view_size(s.view.buffers, r.width, r.height))
        return {Snapshot::Outcome::kBadSize,
                "the view size must be between 1 x 1 and " + platform::grouped_number(kMaxViewPixels) + " pixels"};
    const std::int32_t p = std::clamp(r.panorama.value_or(1), 1, s.tour.count);
    GoToPanorama(s, p, 0);
    if (s.view.source.empty())
        return {Snapshot::Outcome::kNoPicture, "panorama " + std::to_string(p) + " does not decode"};
    s.view.fade = CrossFade{};

    ViewState& v = s.view.view;
    if (r.yaw) v.yaw = *r.yaw;
    if (r.pitch) v.pitch = *r.pitch;
    if (r.hfov) v.hfov = std::clamp(*r.hfov, v.hfovMin, v.hfovMax);
    // A frame wraps yaw and, when the view moves, clamps pitch; a snapshot
    // does both so that the picture shows what the player could show.
    v.moving = true;
    v.dragDx = v.dragDy = 0;
    v.drawnYaw = v.yaw;
    v.drawnPitch = v.pitch;
    step_view(v, s.view.halfV, r.width, r.height);
    v.moving = false;

    if (r.beforeDraw) r.beforeDraw(s);
    const std::int32_t q = r.quality.value_or(static_cast<std::int32_t>(v.quality));
    draw_view(s.view, q == 0 ? Quality::Draft : Quality::High);
    return {};
}

}  // namespace tour::player
