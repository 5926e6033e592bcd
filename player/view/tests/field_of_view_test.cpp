/*
 * Checks set_up_field_of_view on chosen inputs: the start hfov from the zoom item, how the pitch
 * limit and the picture's vertical coverage bound pitch, the narrowing of hfovMax, the degenerate
 * picture heights, the start view and the enlarged window. Also checks that HalfVerticalFov takes
 * the view size into account.
 */
#include "player/view/field_of_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tour::player {
namespace {

// A fresh HalfVerticalFov per call, so no cached answer carries over between cases.
ViewState fitted(FieldOfViewInput in) {
    ViewState v;
    HalfVerticalFov halfV;
    set_up_field_of_view(v, halfV, in);
    return v;
}

TEST(FieldOfView, StartValuesFromTheOptions) {
    struct Case { std::int32_t zoom; float ang; float hfov; float pitchMax; };
    // Zoom item times 20 gives the start hfov. A limit outside 65..90, or NaN, counts as 90, and a
    // 2048 x 1024 picture covers 90 degrees, so it does not narrow the pitch range.
    const Case cases[] = {
        {1, 90.0f, 26.01f, 90.0f},  // 20 degrees is below the minimum
        {3, 80.0f, 60.0f, 80.0f},
        {4, 60.0f, 80.0f, 90.0f},   // an out-of-range limit counts as 90
        {5, 95.0f, 100.0f, 90.0f},
        {2, NAN, 40.0f, 90.0f},
    };
    for (const auto& c : cases) {
        FieldOfViewInput in;
        in.zoomItem = c.zoom;
        in.pitchLimit = c.ang;
        in.width = 2048;
        in.height = 1024;
        const ViewState v = fitted(in);
        EXPECT_FLOAT_EQ(v.hfov, c.hfov) << c.zoom;
        EXPECT_FLOAT_EQ(v.pitchMax, c.pitchMax) << c.ang;
        EXPECT_FLOAT_EQ(v.pitchMin, -c.pitchMax) << c.ang;
        EXPECT_FLOAT_EQ(v.hfovMin, 25.0f);
    }
}

TEST(FieldOfView, QuarterHeightPictureLimitsPitchAndNarrowsTheWidestView) {
    FieldOfViewInput in;
    in.zoomItem = 6;
    in.width = 2048;
    in.height = 512;  // 45 degrees up and down
    in.viewW = 400;
    in.viewH = 300;
    const ViewState v = fitted(in);
    EXPECT_FLOAT_EQ(v.pitchMax, 45.0f);
    EXPECT_FLOAT_EQ(v.pitchMin, -45.0f);
    HalfVerticalFov halfV;
    // Together these assertions show that the fitting stops at the first narrowing step that fits:
    // one step wider would reach the 90 degrees of room.
    EXPECT_LT(2.0f * halfV(v.hfovMax, 400, 300), 90.0f);
    EXPECT_GE(2.0f * halfV(v.hfovMax * 1.01f, 400, 300), 90.0f);
    EXPECT_LT(v.hfovMax, 121.0f);
    EXPECT_FLOAT_EQ(v.hfov, v.hfovMax - 1.0f);  // 120 did not fit
}

TEST(FieldOfView, PictureWithoutHeightDoesNotHangTheFitting) {
    FieldOfViewInput in;
    in.width = 2048;
    in.height = 0;
    // Zero coverage sets both pitch limits to 0, so there is no room and the fitting is skipped;
    // hfovMax stays 121.
    const ViewState v = fitted(in);
    EXPECT_TRUE(std::isfinite(v.hfovMax));
    EXPECT_GT(v.hfov, 0.0f);
}

TEST(FieldOfView, VeryFlatPictureKeepsAPositiveFieldOfView) {
    FieldOfViewInput in;
    in.width = 8000;
    in.height = 20;  // under half a degree of coverage
    // About 0.45 degrees of coverage drives hfovMax far below 1, so hfovMax - 1 is negative and
    // hfov is set to hfovMax.
    const ViewState v = fitted(in);
    EXPECT_GT(v.hfov, 0.0f);
    EXPECT_LE(v.hfov, v.hfovMax);
}

TEST(FieldOfView, StartViewAndEnlargedWindow) {
    FieldOfViewInput in;
    in.zoomItem = 3;
    in.width = 2048;
    in.height = 1024;
    in.startYaw = 35.0f;
    in.startPitch = -12.5f;
    ViewState v = fitted(in);
    EXPECT_EQ(v.yaw, 35.0f);
    EXPECT_EQ(v.pitch, -12.5f);
    EXPECT_EQ(v.drawnYaw, 0.0f);
    EXPECT_EQ(v.drawnPitch, 0.0f);
    in.enlarged = true;
    // Zoom item 3 gives 60, and the enlarged window multiplies it by 1.5 to give 90.
    EXPECT_FLOAT_EQ(fitted(in).hfov, 90.0f);
    in.zoomItem = 5;
    v = fitted(in);
    EXPECT_FLOAT_EQ(v.hfov, v.hfovMax);  // 150 capped
}

TEST(HalfVerticalFov, AnswerDependsOnTheViewSizeToo) {
    HalfVerticalFov halfV;
    EXPECT_NEAR(halfV(90.0f, 400, 400), 45.0f, 1e-4);
    EXPECT_NEAR(halfV(90.0f, 400, 300), 36.8699f, 1e-3);
    EXPECT_NEAR(halfV(90.0f, 300, 400), 53.1301f, 1e-3);  // same angle, new size
    // The cache keeps only the last answer; going back to the first size must give 45 again.
    EXPECT_NEAR(halfV(90.0f, 400, 400), 45.0f, 1e-4);
}

}  // namespace
}  // namespace tour::player
