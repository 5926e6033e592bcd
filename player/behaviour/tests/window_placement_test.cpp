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

// The main window has no caption to drag it back by: it is kept wholly on
// the screen it opens on.
TEST(WindowPlacement, KeepsTheMainWindowOnItsScreen) {
    const ScreenRect area{0, 30, 1024, 738};  // a panel at the top of a 1024 x 768 screen
    struct Case { ScreenRect window; ScreenRect want; };
    const Case cases[] = {
        {{100, 100, 800, 526}, {100, 100, 800, 526}},  // already inside
        {{600, 500, 800, 526}, {224, 242, 800, 526}},  // off the right and the bottom
        {{-50, 0, 800, 526}, {0, 30, 800, 526}},       // off the left and under the panel
        {{0, 0, 950, 650}, {0, 30, 950, 650}},
        {{10, 10, 1200, 900}, {0, 30, 1200, 900}},     // larger than the screen: its top left corner stays on it
    };
    for (const Case& c : cases) EXPECT_EQ(keep_on_screen(c.window, area), c.want) << c.window.x << "," << c.window.y;
    // A second screen to the right.
    EXPECT_EQ(keep_on_screen({3000, 100, 800, 526}, {1920, 0, 1280, 1024}), (ScreenRect{2400, 100, 800, 526}));
}

}  // namespace
}  // namespace tour::player
