// The tour map without windows: the map window's zoom, scrolling and
// points, the mini map's letterbox and marker, the direction wedge, the
// marker's pulse, and what a click on a map point does to the tour.
#include <gtest/gtest.h>

#include "player/behaviour/direction_mark.h"
#include "player/behaviour/map_view.h"
#include "player/behaviour/mini_map.h"
#include "player/behaviour/tests/harness.h"

namespace tour::player {
namespace {

using testing::Harness;

// Buttons appear when either side exceeds 1024 or 720. A side equal to the limit is not enough.
TEST(MapWindow, ScrollButtonsOnlyForMapsLargerThan1024By720) {
    struct Case { MapSize map; bool buttons; };
    const Case cases[] = {{{1024, 720}, false}, {{1025, 720}, true}, {{1024, 721}, true},
                          {{800, 600}, false}, {{100, 3000}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(has_scroll_buttons(c.map), c.buttons) << c.map.width << "x" << c.map.height;
}

TEST(MapWindow, OpensAtZoomOneCentredOnTheCurrentPointWithinTheScrollRange) {
    struct Case { MapPosition current; MapPosition scroll; };
    // A 2000 x 1500 map in an 800 x 600 window scrolls 0..1200 and 0..900.
    const Case cases[] = {{{1000, 700}, {606, 405}}, {{10, 10}, {0, 0}}, {{1990, 1490}, {1200, 900}},
                          {{-1000, 0}, {0, 0}}};
    for (const Case& c : cases) {
        const MapView v({2000, 1500}, {800, 600}, c.current);
        EXPECT_EQ(v.zoom(), 1.0f);
        EXPECT_EQ(v.scroll_range(), (MapPosition{1200, 900}));
        EXPECT_EQ(v.scroll(), c.scroll) << c.current.x << "," << c.current.y;
        // When the map is larger than the window, the map is drawn at minus the scroll.
        EXPECT_EQ(v.origin(), (MapPosition{-c.scroll.x, -c.scroll.y}));
    }
    // The current point's middle is where the window's middle is.
    const MapView v({2000, 1500}, {800, 600}, {1000, 700});
    EXPECT_EQ(v.current_centre(), (MapPosition{400, 300}));
    // The box's corner is the point less the scroll: 1000 - 606 = 394 and 700 - 405 = 295.
    EXPECT_EQ(v.point_box({1000, 700}), (MapRect{394, 295, 10, 10}));
}

TEST(MapWindow, ScrollingStaysWithinTheMap) {
    MapView v({2000, 1500}, {800, 600}, {1000, 700});
    // 606 - 10 = 596 and 405 + 10 = 415. The next calls clamp to 1200 and 0, and then to 0 and
    // 900.
    v.scroll_by(-10, 10);
    EXPECT_EQ(v.scroll(), (MapPosition{596, 415}));
    v.scroll_by(5000, -5000);
    EXPECT_EQ(v.scroll(), (MapPosition{1200, 0}));
    v.scroll_to({-3, 950});
    EXPECT_EQ(v.scroll(), (MapPosition{0, 900}));
    // The range shrinks to 2000 - 1600 = 400 by 1500 - 1400 = 100, and the old scroll of 900 is
    // clamped to 100.
    v.set_client({1600, 1400});  // a larger window leaves less to scroll
    EXPECT_EQ(v.scroll(), (MapPosition{0, 100}));
}

TEST(MapWindow, ASmallerMapIsCentredAndDoesNotScroll) {
    // The range is 0 in both directions. The origin centres the map: (800 - 600) / 2 = 100.
    MapView v({600, 400}, {800, 601}, {50, 40});
    EXPECT_EQ(v.scroll_range(), (MapPosition{0, 0}));
    EXPECT_EQ(v.scroll(), (MapPosition{0, 0}));
    EXPECT_EQ(v.origin(), (MapPosition{100, 100}));  // 201 / 2 by a shift
    // The box is the origin plus the point: 100 + 50 = 150 and 100 + 40 = 140.
    EXPECT_EQ(v.point_box({50, 40}), (MapRect{150, 140, 10, 10}));
    v.scroll_by(30, 30);
    EXPECT_EQ(v.origin(), (MapPosition{100, 100}));
}

TEST(MapWindow, FitShowsTheWholeMapAndActualSizeReturnsToTheCurrentPoint) {
    MapView wide({2000, 1000}, {1000, 800}, {1500, 900});
    // The zoom is the smaller of 1000 / 2000 and 800 / 1000, giving 0.5. The 1000 x 500 picture is
    // centred vertically at (800 - 500) / 2 = 150.
    wide.fit();
    EXPECT_EQ(wide.zoom(), 0.5f);
    EXPECT_EQ(wide.picture_size(), (MapSize{1000, 500}));
    EXPECT_EQ(wide.scroll_range(), (MapPosition{0, 0}));
    EXPECT_EQ(wide.origin(), (MapPosition{0, 150}));
    // The point scales to 1500 x 0.5 = 750 and 900 x 0.5 + 150 = 600, and the 10-pixel side halves
    // to 5.
    EXPECT_EQ(wide.point_box({1500, 900}), (MapRect{750, 600, 5, 5}));
    wide.actual_size();
    EXPECT_EQ(wide.zoom(), 1.0f);
    // Re-centred at zoom 1: 1500 + 6 - 500 = 1006 and 900 + 5 - 400 = 505 are clamped to the range
    // of 1000 by 200.
    EXPECT_EQ(wide.scroll(), (MapPosition{1000, 200}));

    MapView tall({1000, 2000}, {1000, 800}, {0, 0});
    tall.fit();
    // The zoom is the smaller of 1000 / 1000 and 800 / 2000, giving 0.4. The 400-wide picture is
    // centred at (1000 - 400) / 2 = 300.
    EXPECT_EQ(tall.zoom(), 0.4f);
    EXPECT_EQ(tall.origin(), (MapPosition{300, 0}));
}

TEST(MapWindow, PointsNeverShrinkBelowThreeByThree) {
    struct Case { MapSize map; int side; };
    // Fitting into 1000 x 800: zoom 1, 0.5, 0.25, 0.1 and 0.04.
    const Case cases[] = {{{1000, 500}, 10}, {{2000, 1000}, 5}, {{4000, 2000}, 3},
                          {{10000, 5000}, 3}, {{25000, 1000}, 3}};
    for (const Case& c : cases) {
        MapView v(c.map, {1000, 800}, {100, 100});
        v.fit();
        const MapRect box = v.point_box({100, 100});
        EXPECT_EQ(box.width, c.side) << c.map.width;
        EXPECT_EQ(box.height, c.side) << c.map.width;
    }
}

TEST(MapWindow, PointsBlinkAtEachRepaint) {
    // With the first argument false, the colour alternates between magenta and blue as the second
    // argument flips. With it true, the colour alternates between blue and red.
    EXPECT_EQ(point_colour(false, true), kPointMagenta);
    EXPECT_EQ(point_colour(false, false), kPointBlue);
    EXPECT_EQ(point_colour(true, true), kPointBlue);
    EXPECT_EQ(point_colour(true, false), kPointRed);
}

TEST(MiniMap, LetterboxesTheMapIntoThePanel) {
    struct Case { MapSize map; MapRect picture, band0, band1; };
    // The scale is the smaller of 160 / w and 120 / h. For 800 x 400 that is 0.2, giving a 160 x
    // 80 picture offset by (120 - 80) / 2 = 20, with bands of 20 rows above and below.
    const Case cases[] = {
        {{800, 600}, {0, 0, 160, 120}, {0, 0, 160, 0}, {0, 120, 160, 0}},
        {{800, 400}, {0, 20, 160, 80}, {0, 0, 160, 20}, {0, 100, 160, 20}},
        {{400, 800}, {50, 0, 60, 120}, {0, 0, 50, 120}, {110, 0, 50, 120}},
        {{500, 500}, {20, 0, 120, 120}, {0, 0, 20, 120}, {140, 0, 20, 120}},
    };
    for (const Case& c : cases) {
        const Letterbox box = letterbox(c.map, {160, 120});
        EXPECT_EQ(box.picture, c.picture) << c.map.width << "x" << c.map.height;
        EXPECT_EQ(box.bands[0], c.band0) << c.map.width << "x" << c.map.height;
        EXPECT_EQ(box.bands[1], c.band1) << c.map.width << "x" << c.map.height;
    }
}

TEST(MiniMap, MarkerSitsOnTheScaledPointOrHides) {
    struct Case { MapSize map; MapPosition point; std::optional<MapPosition> marker; };
    const Case cases[] = {
        {{800, 400}, {400, 200}, MapPosition{78, 58}},    // 80, 20 + 40, less 2
        {{400, 800}, {200, 400}, MapPosition{78, 58}},    // 50 + 30, 60
        {{800, 600}, {0, 100}, MapPosition{0, 18}},       // the left edge is on the map
        {{800, 600}, {10, 10}, MapPosition{2, 2}},        // near the corner: not moved
        {{800, 600}, {0, 0}, std::nullopt},               // the corner itself
        {{800, 600}, {-1000, 300}, std::nullopt},         // no map point
        {{800, 600}, {300, -5}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mini_map_marker(c.map, {160, 120}, c.point), c.marker) << c.point.x << "," << c.point.y;
    // A map with zero size gives no marker at all.
    EXPECT_EQ(mini_map_marker({0, 0}, {160, 120}, {5, 5}), std::nullopt);
}

TEST(MiniMap, MarkerPulsesBetweenRedAndBlueAndTheWedgeTheOtherWay) {
    MarkerPulse pulse;
    EXPECT_EQ(pulse.marker(), (Rgb{255, 0, 0}));
    EXPECT_EQ(pulse.wedge(), (Rgb{0, 0, 255}));
    pulse.step();
    // Each step moves 32 of red over to blue. Green stays 0.
    EXPECT_EQ(pulse.marker(), (Rgb{223, 0, 32}));
    for (int k = 1; k < 8; ++k) pulse.step();
    EXPECT_EQ(pulse.marker(), (Rgb{0, 0, 255}));  // blue at the far end, not wrapped round
    EXPECT_EQ(pulse.wedge(), (Rgb{255, 0, 0}));
    pulse.step();
    // Going back, red and blue still sum to 255.
    EXPECT_EQ(pulse.marker(), (Rgb{31, 0, 224}));  // and back
    for (int k = 9; k < 16; ++k) pulse.step();
    EXPECT_EQ(pulse.marker(), (Rgb{255, 0, 0}));
    // Over 200 further steps, green stays 0 and red plus blue stay exactly 255.
    for (int k = 0; k < 200; ++k) {
        pulse.step();
        const Rgb m = pulse.marker();
        ASSERT_TRUE(m.r >= 0 && m.r <= 255 && m.b >= 0 && m.b <= 255 && m.g == 0) << k;
        ASSERT_EQ(m.r + m.b, 255) << k;
    }
}

TEST(DirectionMark, TheWedgeLooksUpTheMapForYawZeroAndTurnsWithTheViewAndTheCompass) {
    struct Case { float yaw; int compass; MapPosition lineEnd; };
    const Case cases[] = {{0.0f, 0, {100, 36}},  {90.0f, 0, {164, 100}}, {180.0f, 0, {100, 164}},
                          {-90.0f, 0, {36, 100}}, {0.0f, 90, {164, 100}}, {90.0f, -90, {100, 36}}};
    for (const Case& c : cases) {
        // map_heading adds the compass to the yaw: 0 + 90 matches a yaw of 90, and 90 - 90 matches
        // a yaw of 0. The line end is the centre plus 64 x (sin h, -cos h).
        const DirectionMark m = direction_mark({100, 100}, map_heading(c.yaw, c.compass), 64, 90);
        EXPECT_EQ(m.lineEnd, c.lineEnd) << c.yaw << " " << c.compass;
        EXPECT_EQ(m.radius, 90);
    }
    const DirectionMark mini = direction_mark({0, 0}, 45.0f, 32, 45);
    // 32 x sin 45 degrees = 22.6, which rounds to 23 on both axes.
    EXPECT_EQ(mini.lineEnd, (MapPosition{23, 23}));
    EXPECT_EQ(mini.heading, 45.0f);
}

// A host whose panorama change clicks a map point while it runs.
struct ClickDuringLoad : Harness {
    using Harness::Harness;
    // Calls map_point_clicked from inside the panorama change, before that change completes, and
    // records its result.
    void go_to_panorama(int p, int yaw) override {
        if (clickDuringLoad) duringLoad = ctl.map_point_clicked(clickDuringLoad);
        Harness::go_to_panorama(p, yaw);
    }
    int clickDuringLoad = 0;
    std::optional<bool> duringLoad;
};

TourSettings turning_tour() {
    TourSettings s;
    s.panoramaCount = 3;
    s.dar = 0;  // a jump by a hot spot or the list turns the view
    return s;
}

TEST(MapClick, GoesToThePanoramaWithoutTurning) {
    Harness h(turning_tour());
    h.open(1);
    h.ctl.command(command_id::kAutoTour);
    h.run(5);
    // Five steps after the command, the automatic tour is running.
    ASSERT_EQ(h.ctl.mode(), TourMode::Automatic);
    h.ctl.map_opened();
    // Opening the map drops the automatic tour and clears the running command.
    EXPECT_EQ(h.ctl.mode(), TourMode::Manual);
    EXPECT_EQ(h.ctl.navigation().command, Command::None);

    EXPECT_TRUE(h.ctl.map_point_clicked(3));
    ASSERT_EQ(h.jumps.size(), 2u);
    EXPECT_EQ(h.jumps.back().panorama, 3);
    EXPECT_EQ(h.jumps.back().yaw, 0);
    EXPECT_EQ(h.ctl.panorama(), 3);
    const float yaw = h.view.yaw;
    h.run(50);
    // dar 0 would turn the view after a jump by hot spot or list, but a map jump must leave the
    // yaw still for 50 steps.
    EXPECT_EQ(h.view.yaw, yaw);

    // Panoramas 0 and 4 lie outside the three-panorama tour. Both clicks return false and add no
    // jump.
    EXPECT_FALSE(h.ctl.map_point_clicked(0));
    EXPECT_FALSE(h.ctl.map_point_clicked(4));
    EXPECT_EQ(h.jumps.size(), 2u);
}

TEST(MapClick, AClickWhileAPanoramaChangeRunsChangesNothing) {
    ClickDuringLoad h(turning_tour());
    h.open(1);
    h.clickDuringLoad = 3;
    h.ctl.command(command_id::kNext);  // the load of panorama 2 is running when the click comes
    ASSERT_TRUE(h.duringLoad.has_value());
    // The nested click returns false, and the panorama change already under way still ends on
    // panorama 2.
    EXPECT_FALSE(*h.duringLoad);
    ASSERT_EQ(h.jumps.size(), 2u);
    EXPECT_EQ(h.jumps.back().panorama, 2);
    EXPECT_EQ(h.ctl.panorama(), 2);
}

}  // namespace
}  // namespace tour::player
