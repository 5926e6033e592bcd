#include "player/behaviour/window_layout.h"

#include <gtest/gtest.h>

namespace tour::player {
namespace {

TEST(WindowLayout, SkinWidthChoosesTheLayout) {
    const std::pair<int, int> rows[] = {{526, 0}, {650, 1}, {625, 2}, {800, 0}, {0, 0}};
    for (auto [width, layout] : rows) EXPECT_EQ(skin_layout(width), layout) << width;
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
