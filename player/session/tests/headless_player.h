// The player without its window, for tests and benchmarks: the session,
// the controller and the renderer as the main window runs them. Jumps go
// to GoToPanorama and hand the new panorama to the controller; each step
// draws the frame the controller asks for.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "player/behaviour/tour_controller.h"
#include "player/session/masks.h"
#include "player/session/tour_content.h"
#include "player/session/tour_session.h"

namespace tour::player::testing {

struct HeadlessPlayer : TourHost {
    TourSession s;
    std::optional<TourController> ctl;
    double now = 100.0;  // the controller's clock, in seconds
    std::string error;   // why the tour could not be read

    // Reads the tour in `bytes` (kept by the caller), opens panorama 1 at
    // a view of `width` x `height` and draws it; with `ahead`, decodes
    // ahead from then on.
    HeadlessPlayer(std::span<const std::uint8_t> bytes, int width, int height,
                   std::optional<AheadOptions> ahead) {
        s.decode = decode_panorama;
        set_view_size(s.view.buffers, width, height);
        const PackageRead read = read_package_bytes(s, bytes, {}, {});
        if (!read.ok()) {
            error = read.message;
            return;
        }
        ctl.emplace(s.view.view, *this, tour_settings(s), [this] { return now; }, [] { return 0.5; });
        ctl->set_masks(arrow_masks(), object_masks());
        ctl->set_view_size(width, height);
        ctl->set_display_size(width, height);
        go_to_panorama(1, 0);
        if (ahead) {
            start_decoding_ahead(s, *ahead);
            ctl->set_forecast(s.ahead.get());
        }
        RenderFrame(s.view);
    }

    void go_to_panorama(int p, int yaw) override {
        GoToPanorama(s, p, yaw);
        ctl->panorama_loaded(s.panorama.number, panorama_content(s));
    }
    void reload_panorama() override {}
    std::optional<int> choose_way(const std::vector<WayChoice>&, Point) override { return 0; }
    void open_object(int) override {}

    // Turns to hot spot k and puts the pointer on it; the hover begins at
    // the next step.
    void point_at(int k) {
        const auto [col, row] = ctl->hover_point(k);
        ViewState& v = s.view.view;
        const int w = s.view.source.width, h = s.view.source.height;
        v.yaw = static_cast<float>((col - w / 2) * 360.0 / w);
        v.pitch = static_cast<float>(-(row - h / 2) * 360.0 / w);
        RenderFrame(s.view);
        const ViewBuffer& b = s.view.buffers.current;
        ctl->mouse_move({b.width / 2, b.height / 2}, true);
    }
    void click() {
        const ViewBuffer& b = s.view.buffers.current;
        ctl->right_down({b.width / 2, b.height / 2});
    }

    // One 20 ms step and, when the controller asks for one, a frame.
    bool step() {
        ctl->step(s.view.fade.active);
        ctl->open_due_object();
        if (!ctl->take_frame_request()) return false;
        RenderFrame(s.view);
        return true;
    }

    // The pixels of the last frame drawn.
    std::vector<std::uint32_t> pixels() const {
        const ViewBuffer& b = s.view.buffers.current;
        return {b.pixels.begin(), b.pixels.begin() + std::ptrdiff_t{b.width} * b.height};
    }
};

}  // namespace tour::player::testing
