/*
 * Checks the window-layout helpers against fixed numbers. skin_layout maps a skin height to a
 * layout number, and any other height, 0 included, gives layout 0. layout_fits_desktop accepts
 * 1000 x 700 for layout 2 but not 1024 x 699. view_size gives a fixed view per skin in window kind
 * 1, and in kind 2 a view that depends on the desktop size.
 */
#include "player/behaviour/window_layout.h"

#include <gtest/gtest.h>

namespace tour::player {
namespace {

// The skins are 800 x 526, 950 x 650 and 935 x 625: the height tells
// them apart (the widths 650 and 625 belong to no skin).
TEST(WindowLayout, SkinHeightChoosesTheLayout) {
    const std::pair<int, int> rows[] = {{526, 0}, {650, 1}, {625, 2}, {800, 0}, {950, 0}, {935, 0}, {0, 0}};
    for (auto [height, layout] : rows) EXPECT_EQ(skin_layout(height), layout) << height;
    EXPECT_TRUE(layout_fits_desktop(0, 640, 480));
    EXPECT_FALSE(layout_fits_desktop(1, 999, 768));
    EXPECT_FALSE(layout_fits_desktop(2, 1024, 699));
    EXPECT_TRUE(layout_fits_desktop(2, 1000, 700));
}

TEST(WindowLayout, ViewSizeByWindowKindAndDesktop) {
    struct Case { int mode, layout, w, h; ViewSize want; };
    const Case cases[] = {
        {1, 0, 1920, 1080, {495, 375}},  {1, 1, 1920, 1080, {620, 490}},
        {1, 2, 1920, 1080, {500, 380}},  {2, 0, 800, 600, {640, 480}},
        {2, 0, 1280, 1024, {1024, 768}}, {2, 0, 1024, 768, {800, 600}},
        {2, 0, 1920, 1080, {1360, 717}}, {2, 0, 1366, 768, {800, 401}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view_size(c.mode, c.layout, c.w, c.h), c.want) << c.mode << " " << c.w << "x" << c.h;
}

}  // namespace
}  // namespace tour::player
