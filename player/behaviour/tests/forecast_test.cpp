// The panoramas the controller expects next: the hovered hot spot's ways,
// the automatic tour's next panorama and the idle view's neighbours.
#include <gtest/gtest.h>

#include "player/behaviour/tests/harness.h"

namespace tour::player {
namespace {

using testing::Harness;
using List = std::vector<int>;

struct Recorder : PanoramaForecast {
    std::vector<List> told;
    void expect(const List& panoramas) override { told.push_back(panoramas); }
};

struct ForecastHarness : Harness {
    Recorder forecast;
    explicit ForecastHarness(TourSettings s) : Harness(s) { ctl.set_forecast(&forecast); }

    // Looks straight at hot spot k of the current panorama with the pointer on it.
    void point_at(int k) {
        const auto [col, row] = ctl.hover_point(k);
        view.yaw = view.drawnYaw = static_cast<float>((col - kWidth / 2) * 360.0 / kWidth);
        view.pitch = view.drawnPitch = static_cast<float>(-(row - kHeight / 2) * 360.0 / kWidth);
        ctl.mouse_move({198, 150}, true);
    }
};

// Panorama 2 has one hot spot to 4 with the other ways 6, 4 again, 2
// itself and 9 (beyond the tour).
ForecastHarness six_panoramas(TourSettings s = {}) {
    s.panoramaCount = 6;
    ForecastHarness h(s);
    HotSpotEntry& e = h.contents[2].hotSpots.entries[0];
    e.x = 800;
    e.rowFromBottom = 200;
    e.target = 4;
    e.ways[0] = {"attic", 6, 0};
    e.ways[1] = {"again", 4, 0};
    e.ways[2] = {"here", 2, 0};
    return h;
}

TEST(Forecast, HoverPutsTheHotSpotsWaysFirstAndDropsThemWhenThePointerMovesOn) {
    ForecastHarness h = six_panoramas();
    h.open(2);
    h.run(1);
    EXPECT_EQ(h.forecast.told.back(), (List{3, 1}));  // idle: Page Up, Page Down
    h.point_at(0);
    h.run(1);
    EXPECT_EQ(h.forecast.told.back(), (List{4, 6, 3, 1}));
    h.ctl.mouse_move({10, 10}, true);
    h.run(1);
    EXPECT_EQ(h.forecast.told.back(), (List{3, 1}));
    h.ctl.mouse_move({10, 10}, false);
    h.run(5);
    EXPECT_EQ(h.forecast.told.size(), 3u);  // told only when the list changes
}

TEST(Forecast, AMovingViewHasNoNeighboursButKeepsTheHover) {
    ForecastHarness h = six_panoramas();
    h.open(2);
    h.point_at(0);
    h.ctl.command(command_id::kTurnLeft);
    h.run(1);
    EXPECT_EQ(h.forecast.told.back(), (List{4, 6}));
    h.ctl.mouse_move({10, 10}, true);
    h.run(1);
    EXPECT_EQ(h.forecast.told.back(), (List{}));
}

TEST(Forecast, TheAutomaticTourNamesItsNextPanoramaOnceTheCurrentOneIsShown) {
    ForecastHarness h = six_panoramas({.rot = 30});
    h.open(6);
    h.ctl.start();
    h.run(1);
    EXPECT_EQ(h.forecast.told.back(), (List{1}));  // N wraps to 1
    h.run_seconds(33);
    ASSERT_EQ(h.jumps.back().panorama, 1);
    EXPECT_EQ(h.forecast.told.back(), (List{2}));
}

TEST(Forecast, ALoadTellsTheListAgainEvenWhenItIsTheSame) {
    ForecastHarness h = six_panoramas();
    h.contents[2].hotSpots.entries[0].ways = {};
    h.contents[2].hotSpots.entries[0].ways[0] = {"attic", 6, 0};
    h.open(2);
    h.point_at(0);
    h.run(1);
    const std::size_t before = h.forecast.told.size();
    h.choice = std::nullopt;  // the chooser's " Exit " loads panorama 2 again
    h.ctl.right_down({198, 150});
    EXPECT_EQ(h.reloads, 1);
    h.point_at(0);
    h.run(1);
    ASSERT_EQ(h.forecast.told.size(), before + 1);
    EXPECT_EQ(h.forecast.told.back(), (List{4, 6, 3, 1}));
}

}  // namespace
}  // namespace tour::player
