/*
 * Checks the per-frame view step on a 400 x 300 view, and the fixed-point helpers against values
 * worked out by hand. step_view is expected to turn from the last drawn yaw and pitch, wrap yaw,
 * zoom within the field-of-view bounds and clamp pitch. view_matrix, row_start and view_centre are
 * checked entry by entry.
 */
#include "player/view/frame_step.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tour::player {
namespace {

// Pitch limits of -90..90 and a wide maximum, so each test starts unclamped.
ViewState open_view() {
    ViewState v;
    v.hfov = 80.0f;
    v.hfovMax = 110.0f;
    v.pitchMin = -90.0f;
    v.pitchMax = 90.0f;
    return v;
}

TEST(FrameStep, MovementTurnsFromTheDrawnViewAndWrapsYaw) {
    HalfVerticalFov halfV;
    ViewState v = open_view();
    v.moving = true;
    // On a 400-pixel view, a 40-pixel drag turns yaw by 1 degree and -20 lowers pitch by 0.5, as
    // the expectations below trace.
    v.dragDx = 40;
    v.dragDy = -20;
    v.drawnYaw = 179.5f;
    v.drawnPitch = 10.0f;
    EXPECT_FALSE(step_view(v, halfV, 400, 300).has_value());
    // 180.5 passes the half turn and wraps to -179.5.
    EXPECT_FLOAT_EQ(v.yaw, 179.5f + 1.0f - 360.0f);
    EXPECT_FLOAT_EQ(v.pitch, 9.5f);
    EXPECT_EQ(v.drawnYaw, v.yaw);
    EXPECT_EQ(v.drawnPitch, v.pitch);

    // Without movement the yaw is still wrapped, by whole turns: -725 + 720 = -5.
    v.moving = false;
    v.yaw = -725.0f;
    step_view(v, halfV, 400, 300);
    EXPECT_FLOAT_EQ(v.yaw, -5.0f);
}

TEST(FrameStep, ZoomStaysWithinItsBoundsAndReportsItsText) {
    HalfVerticalFov halfV;
    ViewState v = open_view();
    v.hfovMin = 25.0f;
    // Just above the minimum, so one zoom-in step (25.2 / 1.01, about 24.95) still happens and
    // reports its text.
    v.hfov = 25.2f;
    v.zoomIn = true;
    EXPECT_EQ(step_view(v, halfV, 400, 300), std::optional<std::string>(" .454"));
    EXPECT_FLOAT_EQ(v.hfov, 25.2f / 1.01f);
    EXPECT_FALSE(step_view(v, halfV, 400, 300).has_value());  // already below the minimum
    v.zoomIn = false;
    v.zoomOut = true;
    v.hfov = 100.0f;
    EXPECT_EQ(step_view(v, halfV, 400, 300), std::optional<std::string>(" 1.836"));
    EXPECT_EQ(zoom_text(121.0f, 121.0f), " 2.000");
}

TEST(FrameStep, PitchClampChain) {
    struct Case { float pitchMin, pitchMax, pitch, expected; bool moving; };
    HalfVerticalFov halfV;
    // h is half the vertical field of view for hfov 80 on this view; the expected pitches keep the
    // centre h inside limits of ±45.
    const float h = halfV(80.0f, 400, 300);
    const Case cases[] = {
        {-45.0f, 45.0f, 40.0f, 45.0f - h, true},   // the view's edge stops at the limit
        {-45.0f, 45.0f, -40.0f, -45.0f + h, true},
        {-90.0f, 90.0f, 95.0f, 90.0f, true},       // with 90 the centre may reach the pole
        {-90.0f, 90.0f, 89.0f, 89.0f, true},
        {-90.0f, 90.0f, -97.0f, -90.0f, true},
        {-45.0f, 45.0f, 40.0f, 40.0f, false},      // no clamp when neither moving nor zooming
    };
    for (const auto& c : cases) {
        ViewState v = open_view();
        v.pitchMin = c.pitchMin;
        v.pitchMax = c.pitchMax;
        v.moving = c.moving;
        v.drawnPitch = c.pitch;
        v.pitch = c.pitch;
        step_view(v, halfV, 400, 300);
        EXPECT_FLOAT_EQ(v.pitch, c.expected) << c.pitch << " in " << c.pitchMax;
    }
}

TEST(FrameStep, FixedMatrixRoundsWithHalfUnitBias) {
    // Straight ahead: the off-axis entries are 0 + 0.5, which rounds to the
    // even 0; the axis entry is s + 0.5 rounded.
    const FixedMatrix m = view_matrix(open_view(), 400);
    // The expected scale is 131072 over the field of view in radians, with the radians taken in
    // float.
    const double s = 131072.0 / static_cast<double>(80.0f * (3.14159265358979f / 180.0f));
    EXPECT_EQ(m.m02, 0);
    EXPECT_EQ(m.m12, 0);
    EXPECT_EQ(m.m20, 0);
    EXPECT_EQ(m.m22, static_cast<std::int32_t>(std::nearbyint(s + 0.5)));
    // Each pixel step spans 2·tan(40°) over 400 pixels at unit distance; rounding may move the
    // scaled value by one.
    const double f = 2 * std::tan(40 * M_PI / 180) / 400;
    EXPECT_NEAR(m.m00, f * s, 1.0);
    EXPECT_NEAR(m.m11, f * s, 1.0);

    ViewState side = open_view();
    side.yaw = 90.0f;
    const FixedMatrix q = view_matrix(side, 400);
    EXPECT_EQ(q.m22, 0);  // cos of the float quarter turn is tiny and negative
    EXPECT_GT(q.m02, 0);

    // A narrow view is scaled as if it were 0.3 radians wide.
    ViewState narrow = open_view();
    // 10 degrees is about 0.17 radians, below 0.3, so the axis entry uses 0.3.
    narrow.hfov = 10.0f;
    EXPECT_EQ(view_matrix(narrow, 400).m22, static_cast<std::int32_t>(std::nearbyint(131072 / 0.3 + 0.5)));
}

TEST(FrameStep, RowStartMatchesTheViewPixelGrid) {
    FixedMatrix m;
    m.m00 = 3; m.m01 = 5; m.m02 = 7; m.m11 = 11; m.m12 = 13; m.m20 = 17; m.m21 = 19; m.m22 = 23;
    // 6 x 5 view: x starts at -((6-1)/2)+1 = -1, row 0 has y = -(5/2)+1 = -1.
    const Ray r = row_start(m, 6, 5, 0);
    EXPECT_EQ(r.x, 3 * -1 + 5 * -1 + 7);
    EXPECT_EQ(r.y, 11 * -1 + 13);
    EXPECT_EQ(r.z, 17 * -1 + 19 * -1 + 23);
    // The last row, 4, is four rows below row 0, so y = -1 + 4 = 3.
    EXPECT_EQ(row_start(m, 6, 5, 4).y, 11 * 3 + 13);
}

TEST(FrameStep, ViewCentreUsesTheRendererFactors) {
    EXPECT_EQ(view_centre(0.0f, 0.0f, 2048, 1024).x, 1021);  // 2048 * 180 * 0.00277 = 1021.1
    EXPECT_EQ(view_centre(0.0f, 0.0f, 2048, 1024).y, 511);   // 1024 * 90 * 0.00555 = 511.5 -> 511.49..
    EXPECT_EQ(view_centre(180.0f, 90.0f, 2048, 1024).x, 2042);
    EXPECT_EQ(view_centre(-180.0f, -90.0f, 2048, 1024).y, 0);
}

}  // namespace
}  // namespace tour::player
