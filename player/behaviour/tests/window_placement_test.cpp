/*
 * Checks place_owned_window for a 530 x 305 window over an 800 x 526 owner. The expected
 * rectangles follow from centring and then pulling the window back onto the available area. Over
 * an owner at (100,100), x = 100 + 270/2 = 235 and y = 100 + 221/2 = 210 in whole pixels. An owner
 * at x = 600 would give x = 735, so the window moves to 1024 - 530 = 494. An area smaller than the
 * window puts it at the area's origin.
 */
#include "player/behaviour/window_placement.h"

#include <gtest/gtest.h>

namespace tour::player {
namespace {

TEST(WindowPlacement, OwnedWindowsOpenOverTheirOwnerAndWhollyOnItsScreen) {
    const ScreenRect screen{0, 0, 1024, 740};      // a small screen, a panel at the bottom
    const ScreenRect second{1024, 0, 1920, 1050};  // a larger one to its right
    struct Case {
        const char* what;
        ScreenRect owner, available, placed;
    };
    const Case cases[] = {
        {"centred over an owner inside the screen", {100, 100, 800, 526}, screen, {235, 210, 530, 305}},
        {"owner hanging over the right edge", {600, 100, 800, 526}, screen, {494, 210, 530, 305}},
        {"owner hanging over the bottom", {100, 500, 800, 526}, screen, {235, 435, 530, 305}},
        {"owner above and left of the screen", {-700, -400, 800, 526}, screen, {0, 0, 530, 305}},
        {"owner over the second screen's right edge", {2500, 600, 800, 526}, second, {2414, 710, 530, 305}},
        {"a screen smaller than the window", {0, 0, 800, 526}, {10, 20, 400, 200}, {10, 20, 530, 305}},
    };
    for (const Case& c : cases) EXPECT_EQ(place_owned_window(530, 305, c.owner, c.available), c.placed) << c.what;
}

}  // namespace
}  // namespace tour::player
