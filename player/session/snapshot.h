// One still frame of a tour, rendered without a window: the panorama is
// loaded as GoToPanorama loads it, the requested view is applied and
// clamped as a frame would clamp it, and one frame is drawn without fade.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "player/session/tour_session.h"

namespace tour::player {

struct SnapshotRequest {
    std::optional<std::int32_t> panorama;  // default: the start panorama
    std::optional<float> yaw, pitch, hfov;  // default: the panorama's start view
    std::optional<std::int32_t> quality;    // 0, 1 or 2; default: the tour's MOD
    std::int32_t width = 1024;
    std::int32_t height = 768;
    // Runs after the panorama is loaded and before the frame is drawn
    // (the program stamps the hot-spot arrows here when asked to).
    std::function<void(TourSession&)> beforeDraw;
};

// What rendering a snapshot came to.
struct Snapshot {
    enum class Outcome {
        kDrawn,          // the view is in session.view.buffers.current
        kNoPanoramas,    // the tour holds no panorama
        kBadSize,        // the view size is outside 1 x 1 .. kMaxViewPixels
        kNoPicture,      // the panorama's picture does not decode
    };
    Outcome outcome = Outcome::kDrawn;
    std::string message;  // empty when drawn

    bool ok() const { return outcome == Outcome::kDrawn; }
};

// Renders into session.view.buffers.current. The session must hold a read
// package and a decoder.
Snapshot render_snapshot(TourSession& session, const SnapshotRequest& request);

}  // namespace tour::player
