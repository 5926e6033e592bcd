// The automatic tour: stays per panorama, directions, movie-point scripts
// and object pauses, run on the injected clock.
#include <gtest/gtest.h>

#include "player/behaviour/tests/harness.h"

namespace tour::player {
namespace {

using testing::Harness;

TourSettings touring(int n, int rot, int drv) {
    return {.panoramaCount = n, .rot = rot, .drv = drv};
}

TEST(AutoTour, ShowsEachPanoramaForRotSecondsAlternatingAndWrapping) {
    Harness h(touring(3, 30, 0));
    h.open(1);
    h.ctl.start();
    EXPECT_EQ(h.ctl.mode(), TourMode::Automatic);
    EXPECT_EQ(h.ctl.mode_text(), "automatic");
    h.run_seconds(190);
    ASSERT_GE(h.jumps.size(), 6u);
    const int expected[] = {1, 2, 3, 1, 2, 3};
    for (std::size_t k = 1; k < 6; ++k) {
        EXPECT_EQ(h.jumps[k].panorama, expected[k]) << k;
        EXPECT_EQ(h.jumps[k].yaw, 0);
        const double stay = h.jumps[k].at - h.jumps[k - 1].at;
        EXPECT_GT(stay, 30.0) << k;
        EXPECT_LE(stay, 32.0) << k;
        // Right on the first panorama, then left, right, ... in turn.
        EXPECT_EQ(h.jumps[k].command, k % 2 == 1 ? Command::TurnLeft : Command::TurnRight) << k;
    }
    EXPECT_EQ(h.ctl.mode(), TourMode::Automatic);
}

TEST(AutoTour, DirectionRuleAlwaysLeftOrAlwaysRight) {
    for (int drv : {1, 2}) {
        Harness h(touring(2, 30, drv));
        h.open(1);
        h.ctl.start();
        const Command want = drv == 1 ? Command::TurnLeft : Command::TurnRight;
        EXPECT_EQ(h.ctl.navigation().command, want);
        h.run_seconds(100);
        ASSERT_GE(h.jumps.size(), 3u);
        for (std::size_t k = 1; k < h.jumps.size(); ++k) EXPECT_EQ(h.jumps[k].command, want);
    }
}

TEST(AutoTour, Rot5000DoesNotStartAndManualInputEndsTheTour) {
    Harness off(touring(2, 5000, 0));
    off.open(1);
    off.ctl.start();
    EXPECT_EQ(off.ctl.mode(), TourMode::Manual);

    Harness h(touring(2, 30, 0));
    h.open(1);
    h.view.pitch = h.view.drawnPitch = 20.0f;
    h.ctl.command(command_id::kAutoTour);  // F2 also levels the view
    EXPECT_EQ(h.view.pitch, 0.0f);
    h.run(10);
    h.ctl.left_down({10, 10});
    h.ctl.left_up({10, 10});
    h.run(5);
    EXPECT_EQ(h.ctl.mode(), TourMode::Manual);
    EXPECT_EQ(h.ctl.mode_text(), " manual");
    h.run_seconds(60);
    EXPECT_EQ(h.jumps.size(), 1u);
}

// Puts a movie point in panorama 1 at the given yaw, 20 degrees below the
// horizon, so that a tour turning right from yaw 0 passes it.
void movie_point(Harness& h, int slot, double yaw, int zoom) {
    const int x = static_cast<int>(Harness::kWidth / 2 + yaw * Harness::kWidth / 360.0);
    const int y = Harness::kHeight / 2 - 20 * Harness::kWidth / 360;
    h.contents[1].moviePoints[slot] = {x, y, zoom};
}

// Runs of equal commands, as (command, length) pairs.
std::vector<std::pair<Command, int>> runs(const std::vector<Command>& cs) {
    std::vector<std::pair<Command, int>> out;
    for (Command c : cs) {
        if (out.empty() || out.back().first != c) out.push_back({c, 0});
        ++out.back().second;
    }
    return out;
}

TEST(AutoTour, MoviePointWithoutZoomApproachesHoldsAndReturns) {
    TourSettings s = touring(2, 120, 0);
    s.spd = 6;
    Harness h(s);
    movie_point(h, 0, 10.0, 0);
    h.open(1);
    h.ctl.start();
    h.run_seconds(8);
    const auto r = runs(h.commands);
    // Turn right until the point is at the centre, down to it, a pause,
    // back up the same way, then on to the right.
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(r[0].first, Command::TurnRight);
    EXPECT_EQ(r[1].first, Command::TurnDown);
    EXPECT_EQ(r[2].first, Command::Stop);
    EXPECT_EQ(r[2].second, 11);  // the end of the approach and a hold of 10 steps
    EXPECT_EQ(r[3].first, Command::TurnUp);
    EXPECT_EQ(r[3].second, r[1].second);
    EXPECT_EQ(r[4].first, Command::TurnRight);
    // 20 degrees down at 0.15 degrees a step.
    EXPECT_NEAR(r[1].second, 20.0 / 0.15, 3);
    EXPECT_EQ(r.size(), 5u) << "the same point must not trigger again at once";
}

TEST(AutoTour, MoviePointWithZoomZoomsInAndOut) {
    Harness h(touring(2, 120, 0));
    movie_point(h, 3, 5.0, 1);
    h.open(1);
    h.ctl.start();
    h.run_seconds(10);
    const auto r = runs(h.commands);
    ASSERT_GE(r.size(), 7u);
    EXPECT_EQ(r[2].first, Command::Stop);
    EXPECT_EQ(r[3], (std::pair{Command::ZoomIn, 25}));
    EXPECT_EQ(r[4], (std::pair{Command::Stop, 10}));
    EXPECT_EQ(r[5], (std::pair{Command::ZoomOut, 25}));
    EXPECT_EQ(r[6].first, Command::TurnUp);
}

TEST(AutoTour, APointTriggersAgainOnlyAfterAnotherOne) {
    TourSettings s = touring(2, 180, 0);
    s.spd = 15;  // a full turn in under 20 seconds
    auto count_scripts = [](const std::vector<Command>& cs) {
        int n = 0;
        for (const auto& [c, len] : runs(cs)) n += c == Command::TurnDown;
        return n;
    };
    Harness one(s);
    movie_point(one, 0, 10.0, 0);
    one.open(1);
    one.ctl.start();
    one.run_seconds(60);  // three turns
    EXPECT_EQ(count_scripts(one.commands), 1);

    Harness two(s);
    movie_point(two, 0, 10.0, 0);
    movie_point(two, 1, 100.0, 0);
    two.open(1);
    two.ctl.start();
    two.run_seconds(60);
    EXPECT_GE(count_scripts(two.commands), 5);
}

TEST(AutoTour, TimeInAMovieObjectDoesNotShortenTheStay) {
    TourSettings s = touring(2, 30, 0);
    s.avo = 1;
    Harness h(s);
    h.objectSeconds = 12.0;
    ObjectMarker film{.name = "Film", .path = "\\OBJ\\film.MP4", .x = 512 + 30, .y = 200};
    h.contents[1].objects[0] = film;
    h.contents[1].objects[1] = {.name = "Photo", .path = "\\OBJ\\photo.jpg", .x = 512 + 60, .y = 200};
    h.open(1);
    h.ctl.start();
    h.run_seconds(60);
    EXPECT_EQ(h.opened, std::vector<int>{0});
    EXPECT_EQ(h.movingAtOpen, std::vector<bool>{false});
    // The tour turns on after the object, in automatic mode.
    EXPECT_EQ(h.ctl.mode(), TourMode::Automatic);
    ASSERT_GE(h.jumps.size(), 2u);
    // 30 seconds of turning plus the 12 seconds spent in the object.
    EXPECT_GT(h.jumps[1].at - h.jumps[0].at, 42.0);
    EXPECT_LE(h.jumps[1].at - h.jumps[0].at, 44.0);
}

}  // namespace
}  // namespace tour::player
