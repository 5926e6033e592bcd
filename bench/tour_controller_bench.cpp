// The player's behaviour per 20 ms step: hover over seven hot spots and
// ten objects, the automatic tour with ten movie points, and the stamp
// pass that paints the arrows into an 8192 x 4096 panorama.
#include <benchmark/benchmark.h>

#include <vector>

#include "player/behaviour/tour_controller.h"

namespace {

using namespace tour::player;

// A host whose callbacks do nothing, and whose choose_way returns no choice, so only the
// controller's own work is timed.
struct NullHost : TourHost {
    void go_to_panorama(int, int) override {}
    void reload_panorama() override {}
    std::optional<int> choose_way(const std::vector<WayChoice>&, Point) override { return {}; }
    void open_object(int) override {}
};

struct Scene {
    static constexpr int kW = 8192, kH = 4096;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t{kW} * (kH + 1), 0x406080);
    ViewState view;
    NullHost host;
    double now = 1.0;
    // The members above are declared before ctl, so they are built before it. ctl is given view
    // and host, plus a clock that reads now, which AutomaticTourMinute advances.
    TourController ctl{view, host, {.panoramaCount = 8, .spd = 6, .rot = 30, .avo = 1},
                       [this] { return now; }, [] { return 0.5; }};

    Scene() {
        PanoramaContent c;
        c.picture = {pixels.data(), kW, kH};
        Mask arrow{};
        // Every third cell of the mask gets the value 2. The same mask is used for all 21 arrow
        // masks and all 15 object masks.
        for (int k = 0; k < kMaskSize * kMaskSize; k += 3) arrow[k] = 2;
        ctl.set_masks(std::vector<Mask>(21, arrow), std::vector<Mask>(15, arrow));
        for (int k = 0; k < kHotSpotCount; ++k) {
            // Hot spot k sits at x = 500 + 1100k: k = 0 gives 500 and k = 6 gives 7100, so the
            // spots spread across the 8192-pixel width. Their targets are 1 to 7.
            c.hotSpots.entries[k].x = 500 + k * 1100;
            c.hotSpots.entries[k].rowFromBottom = 1500;
            c.hotSpots.entries[k].target = 1 + k % 7;
        }
        for (int j = 0; j < kObjectCount; ++j) {
            // Objects are placed at x = 300 + 800j and movie points at 400 + 790j. For j = 9 these
            // give 7500 and 7510.
            c.objects[j] = {"object", "\\OBJ\\film.mp4", 0, 300 + j * 800, 2000};
            c.moviePoints[j] = {400 + j * 790, 1800, 1};
        }
        ctl.set_view_size(1360, 717);
        ctl.set_display_size(1360, 717);
        ctl.panorama_loaded(1, c);
        // The mouse stays at (600, 400), so every step runs the hover test against the spots.
        ctl.mouse_move({600, 400}, true);
    }
};

void StepWithHover(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.ctl.step();
        benchmark::DoNotOptimize(s.ctl.hover());
        // Yaw moves 0.15 degrees per step and jumps to -180 once it would pass 180. drawnYaw is
        // set equal to it, so hover is tested against a moving view.
        s.view.drawnYaw = s.view.yaw = s.view.yaw + 0.15f > 180.0f ? -180.0f : s.view.yaw + 0.15f;
    }
}
BENCHMARK(StepWithHover);

void AutomaticTourMinute(benchmark::State& state) {
    Scene s;
    s.ctl.start();
    for (auto _ : state) {
        // 3000 steps of 0.02 s each are 60 s of tour time per iteration. The clock moves after
        // each step and its object check.
        for (int k = 0; k < 3000; ++k) {
            s.ctl.step();
            s.ctl.open_due_object();
            s.now += 0.02;
        }
        benchmark::DoNotOptimize(s.ctl.navigation().command);
    }
}
BENCHMARK(AutomaticTourMinute)->Unit(benchmark::kMillisecond);

void StampPass(benchmark::State& state) {
    Scene s;
    HotSpotTable table = s.ctl.hot_spots();
    Mask arrow{};
    for (int j = 4; j < 48; ++j)
        for (int i = 10; i < 42; ++i) arrow[j * kMaskSize + i] = (j == 4 || i == 10) ? 1 : 2;
    const std::vector<Mask> arrows(21, arrow);
    PictureRef pic{s.pixels.data(), Scene::kW, Scene::kH};
    int phase = 0;
    for (auto _ : state) {
        stamp_arrows(pic, table, 8, arrows, 0xFF0000, phase);
        // The phase cycles through 0, 1, 2 across iterations.
        phase = (phase + 1) % 3;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(StampPass);

}  // namespace

BENCHMARK_MAIN();
