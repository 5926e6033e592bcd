// A player without windows for the behaviour tests: a recording host, a
// clock that advances 20 ms per step, generated pictures and the
// renderer's frame step.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "player/behaviour/tour_controller.h"

namespace tour::player::testing {

// The renderer's frame step for a 400 x 300 view: movement, wrap, zoom
// within the limits, pitch clamp, drawn yaw and pitch.
void advance_frame(ViewState& v);

struct Harness : TourHost {
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 512;

    explicit Harness(TourSettings settings, double randomValue = 0.7)
        : pictures(settings.panoramaCount + 1,
                   std::vector<std::uint32_t>(kWidth * kHeight, 0xFF406080u)),
          contents(settings.panoramaCount + 1),
          startYaw(settings.panoramaCount + 1, 0),
          ctl(view, *this, settings, [this] { return now; }, [randomValue] { return randomValue; }) {
        ctl.set_view_size(400, 300);
        ctl.set_display_size(400, 300);
    }

    // Loads panorama p as the program does at start.
    void open(int p) { go_to_panorama(p, 0); }

    void go_to_panorama(int p, int yaw) override {
        jumps.push_back({p, yaw, now, ctl.navigation().command});
        last = {p, yaw};
        view.yaw = static_cast<float>(yaw != 0 ? yaw : startYaw[p]);
        view.pitch = contents[p].hotSpots.startPitch;
        view.drawnYaw = view.drawnPitch = 0.0f;
        PanoramaContent c = contents[p];
        c.picture = {pictures[p].data(), kWidth, kHeight};
        ctl.panorama_loaded(p, c);
    }
    void reload_panorama() override {
        ++reloads;
        go_to_panorama(last.first, last.second);
    }
    std::optional<int> choose_way(const std::vector<WayChoice>& ways, Point) override {
        offered = ways;
        return choice;
    }
    void open_object(int slot) override {
        opened.push_back(slot);
        movingAtOpen.push_back(view.moving || view.zoomIn || view.zoomOut || view.dragDx != 0 ||
                               ctl.navigation().command != Command::None);
        now += objectSeconds;
    }

    // Runs n steps of 20 ms as the program does (a due object is opened
    // after its step), drawing a frame whenever one is asked for.
    void run(int n) {
        for (int k = 0; k < n; ++k) {
            ctl.step();
            ctl.open_due_object();
            if (ctl.take_frame_request()) advance_frame(view);
            commands.push_back(ctl.navigation().command);
            now += 0.02;
        }
    }
    void run_seconds(double s) { run(static_cast<int>(s / 0.02 + 0.5)); }
    void frame() {
        if (ctl.take_frame_request()) advance_frame(view);
    }

    struct Jump {
        int panorama;
        int yaw;
        double at;
        Command command;
    };

    ViewState view;
    double now = 1000.0;
    std::vector<std::vector<std::uint32_t>> pictures;
    std::vector<PanoramaContent> contents;
    std::vector<int> startYaw;
    std::vector<Jump> jumps;
    std::pair<int, int> last{1, 0};
    int reloads = 0;
    std::optional<int> choice;
    std::vector<WayChoice> offered;
    std::vector<int> opened;
    std::vector<bool> movingAtOpen;  // anything moved while the object was open
    double objectSeconds = 0.0;
    std::vector<Command> commands;
    TourController ctl;
};

// An arrow mask: a filled body with a one-cell outline, transparent corners.
Mask test_arrow();

}  // namespace tour::player::testing
