// Navigation: drags and coasting, turning speed, continuous zoom, panorama
// changes by keys and list.
#include <gtest/gtest.h>

#include <cmath>

#include "player/behaviour/tests/harness.h"

namespace tour::player {
namespace {

using testing::Harness;
namespace id = command_id;

// With dar 1 by default, a jump leaves the view still.
TourSettings settings(int n = 3, int dar = 1) {
    TourSettings s;
    s.panoramaCount = n;
    s.dar = dar;
    return s;
}

TEST(Navigation, CoastingEndsAfterHalfTheLargestDeltaInSteps) {
    struct Case { int dx, dy; };
    for (const Case c : {Case{10, 0}, Case{7, -3}, Case{-1, 0}, Case{0, -15}, Case{40, 25}}) {
        Harness h(settings());
        h.open(1);
        h.ctl.left_down({200, 150});
        h.ctl.mouse_move({200 + c.dx, 150 + c.dy}, true);
        h.frame();  // the drag frame stores the deltas
        h.ctl.left_up({200 + c.dx, 150 + c.dy});
        h.frame();
        // For example, (10, 0) needs 5 steps, (7, -3) needs 4, (-1, 0) needs 1 and (40, 25) needs
        // 20.
        const int expected = (std::max(std::abs(c.dx), std::abs(c.dy)) + 1) / 2;
        int steps = 0;
        while (h.view.dragDx != 0 || h.view.dragDy != 0) {
            // Bounds the loop so that a coast that never ends fails the test instead of hanging.
            ASSERT_LT(steps, 100) << c.dx << "," << c.dy << " d " << h.view.dragDx << "," << h.view.dragDy;
            h.run(1);
            ++steps;
        }
        EXPECT_EQ(steps, expected) << c.dx << "," << c.dy;
        // Once the deltas are spent the view stays where it is, through the
        // repaints of the blinking arrows too.
        const float yaw = h.view.yaw, pitch = h.view.pitch;
        h.run(60);
        EXPECT_EQ(h.view.yaw, yaw) << c.dx << "," << c.dy;
        EXPECT_EQ(h.view.pitch, pitch) << c.dx << "," << c.dy;
    }
}

TEST(Navigation, DragTurnsByTheOffsetFromThePressPointPerFrame) {
    Harness h(settings());
    h.open(1);
    h.ctl.left_down({100, 100});
    // This frame runs before the pointer moves, so its offset from the press point is 0.
    h.frame();
    h.ctl.mouse_move({140, 80}, true);
    h.run(10);
    // Each frame turns by 0.025 degree per pixel of offset. An offset of 40 gives 1 degree per
    // frame, so 10 degrees after 10 frames; -20 gives -5.
    EXPECT_NEAR(h.view.yaw, 10 * 40 * 0.025f, 1e-3);
    EXPECT_NEAR(h.view.pitch, 10 * -20 * 0.025f, 1e-3);
}

TEST(Navigation, TurnCommandTurnsOneAndAQuarterTimesSpdDegreesPerSecond) {
    struct Case { int key; float sign; bool vertical; };
    for (int spd : {3, 6, 9, 12, 15}) {
        for (const Case c : {Case{id::kTurnRight, 1, false}, Case{id::kTurnLeft, -1, false},
                             Case{id::kTurnDown, 1, true}, Case{id::kTurnUp, -1, true}}) {
            TourSettings s = settings();
            s.spd = spd;
            Harness h(s);
            // Gives a one-second vertical turn, at most 1.25 x 15 = 18.75 degrees, room within the
            // pitch limits.
            h.view.pitchMin = -90;
            h.view.pitchMax = 90;
            h.open(1);
            h.ctl.command(c.key);
            h.run_seconds(1.0);
            const float moved = c.vertical ? h.view.pitch : h.view.yaw;
            EXPECT_NEAR(moved, c.sign * 1.25f * spd, 1e-3) << "SPD " << spd << " key " << c.key;
        }
    }
}

TEST(Navigation, SpaceStopsATurnAfterAShortCoast) {
    Harness h(settings());
    h.open(1);
    h.ctl.command(id::kTurnRight);
    h.run(20);
    h.ctl.command(id::kStop);
    // The five steps after Stop are the short coast. The yaw is read once they are over.
    h.run(5);
    const float yaw = h.view.yaw;
    h.run(100);
    EXPECT_EQ(h.view.yaw, yaw);
    EXPECT_EQ(h.ctl.navigation().command, Command::None);
}

TEST(Navigation, HomeTwiceStartsAndStopsZooming) {
    Harness h(settings());
    h.open(1);
    h.view.hfov = 90.0f;
    h.ctl.command(id::kZoomIn);
    h.run(10);
    // Each step divides hfov by 1.01. A second Home press stops the zoom instead of restarting it.
    EXPECT_NEAR(h.view.hfov, 90.0f / std::pow(1.01f, 10), 1e-3);
    h.ctl.command(id::kZoomIn);
    const float hfov = h.view.hfov;
    h.run(50);
    EXPECT_EQ(h.view.hfov, hfov);
    EXPECT_FALSE(h.view.zoomIn);

    // End zooms out; the wheel turned towards the user does the same and
    // a second turn stops it.
    h.ctl.wheel(-120);
    h.run(5);
    // The wheel turned towards the user multiplies hfov by 1.01 each step, and a second turn stops
    // it.
    EXPECT_NEAR(h.view.hfov, hfov * std::pow(1.01f, 5), 1e-3);
    h.ctl.wheel(-120);
    h.run(5);
    EXPECT_NEAR(h.view.hfov, hfov * std::pow(1.01f, 5), 1e-3);

    // Held on, the zoom stops by itself at the limits.
    h.ctl.command(id::kZoomIn);
    h.run(400);
    const float narrowest = h.view.hfov;
    EXPECT_LE(narrowest, h.view.hfovMin);
    // The zoom stops on the first step that reaches the limit, so it overshoots by less than one
    // step's factor.
    EXPECT_GT(narrowest, h.view.hfovMin / 1.0101f);
    h.run(20);
    EXPECT_EQ(h.view.hfov, narrowest);
    h.ctl.command(id::kZoomOut);
    h.run(400);
    EXPECT_GE(h.view.hfov, h.view.hfovMax);
    EXPECT_LT(h.view.hfov, h.view.hfovMax * 1.0101f);

    // A stop in between does not leave the key half toggled.
    h.ctl.command(id::kZoomIn);
    h.ctl.command(id::kStop);
    h.ctl.command(id::kZoomIn);
    // After Stop, Home starts zooming again instead of toggling an old zoom off.
    EXPECT_EQ(h.ctl.navigation().command, Command::ZoomIn);
}

TEST(Navigation, PageUpAndDownWrapAroundTheTour) {
    struct Case { int from, key, to; };
    // Next from 3 wraps to 1 and Previous from 1 wraps to 3. Each jump arrives at yaw 0.
    for (const Case c : {Case{3, id::kNext, 1}, Case{1, id::kPrevious, 3}, Case{2, id::kNext, 3},
                         Case{2, id::kPrevious, 1}}) {
        Harness h(settings(3));
        h.open(c.from);
        h.ctl.command(c.key);
        ASSERT_EQ(h.jumps.size(), 2u);
        EXPECT_EQ(h.jumps.back().panorama, c.to);
        EXPECT_EQ(h.jumps.back().yaw, 0);
    }
}

TEST(Navigation, DarDecidesWhetherTheViewTurnsAfterAJump) {
    for (int dar : {0, 1}) {
        Harness h(settings(3, dar));
        h.open(1);
        // A drag just before the jump must not drift on into the new panorama.
        h.ctl.left_down({100, 100});
        h.ctl.mouse_move({160, 100}, true);
        h.frame();
        h.ctl.left_up({160, 100});
        h.ctl.command(id::kNext);
        const float yaw = h.view.yaw;
        h.run(25);
        // With dar 0 the view turns more than half a degree in 25 steps; with dar 1 it must not
        // move at all.
        if (dar == 1) EXPECT_EQ(h.view.yaw, yaw);
        else EXPECT_GT(h.view.yaw, yaw + 0.5f);
    }
}

TEST(Navigation, ListChoiceTurnsAtRandomUnlessDarIsSet) {
    struct Case { double random; int dar; Command expected; };
    for (const Case c : {Case{0.7, 0, Command::TurnRight}, Case{0.3, 0, Command::TurnLeft},
                         Case{0.7, 1, Command::None}}) {
        // The second Harness argument is the random value: 0.7 gives a right turn and 0.3 a left
        // one. dar 1 gives no turn.
        Harness h(settings(4, c.dar), c.random);
        h.open(1);
        h.ctl.list_selected(2);
        // List index 2 opens panorama 3: the list counts from 0 while panoramas count from 1.
        EXPECT_EQ(h.jumps.back().panorama, 3);
        EXPECT_EQ(h.ctl.navigation().command, c.expected);
    }
    Harness h(settings(4));
    h.open(1);
    h.ctl.list_selected(4);   // beyond the tour
    h.ctl.list_selected(-1);
    h.ctl.set_movie_running(true);
    h.ctl.list_selected(1);   // ignored while a movie runs
    // Indexes 4 and -1 lie outside the four-entry list, and a running movie blocks the choice.
    // Only the opening jump remains.
    EXPECT_EQ(h.jumps.size(), 1u);
}

TEST(Navigation, ATurnLeftRunningInManualModeStopsAfterRotSeconds) {
    TourSettings s = settings();
    s.rot = 30;
    Harness h(s);
    h.open(1);
    h.ctl.command(id::kTurnRight);
    h.run_seconds(29);
    // With rot 30 the running turn is still on after 29 seconds and has stopped by 32, without
    // moving to another panorama.
    EXPECT_EQ(h.ctl.navigation().command, Command::TurnRight);
    h.run_seconds(3);
    EXPECT_EQ(h.ctl.navigation().command, Command::None);
    EXPECT_EQ(h.jumps.size(), 1u);
}

TEST(Navigation, QualityButtonsSetTheMode) {
    Harness h(settings());
    // The quality commands set view.quality even though no panorama has been opened.
    h.ctl.command(id::kHigh);
    EXPECT_EQ(h.view.quality, Quality::High);
    h.ctl.command(id::kMixed);
    EXPECT_EQ(h.view.quality, Quality::Mixed);
    h.ctl.command(id::kDraft);
    EXPECT_EQ(h.view.quality, Quality::Draft);
}

}  // namespace
}  // namespace tour::player
