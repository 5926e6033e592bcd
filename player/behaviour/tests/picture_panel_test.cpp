// The picture window's size rule and its panel's zoom, pan and auto-motion.
#include "player/behaviour/picture_panel.h"

#include <gtest/gtest.h>

namespace tour::player {
namespace {

TEST(PictureWindowSize, FollowsTheScreenThenThePicture) {
    struct Row {
        int screen, w, h;
        PanelSize size;
    };
    const Row rows[] = {
        {1280, 3000, 1000, {850, 283}},  // round(850 / 3)
        {1024, 640, 480, {850, 638}},
        {1023, 640, 480, {560, 420}},
        {800, 1000, 1000, {525, 525}},   // square: the height stays
        {1280, 480, 640, {510, 680}},    // portrait
        {1280, 30000, 1, {850, 1}},      // never below one pixel
        {1280, 1, 30000, {1, 680}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(picture_window_size(r.screen, r.w, r.h), r.size) << r.screen << " " << r.w << "x" << r.h;
}

TEST(PictureWindowColour, ByTheOption) {
    EXPECT_EQ(object_window_colour(1), 0x000000u);
    EXPECT_EQ(object_window_colour(2), 0xFFFFFFu);
    EXPECT_EQ(object_window_colour(3), 0x0F1962u);
    EXPECT_EQ(object_window_colour(4), 0x00FFFFu);
    for (int other : {0, 5, -1}) EXPECT_EQ(object_window_colour(other), 0x7C7AA7u) << other;
}

TEST(PicturePanel, ThePictureFillsTheAreaCentred) {
    const PanelRect a = fitted_picture({850, 300}, 3000, 1000);
    EXPECT_DOUBLE_EQ(a.width, 850.0);
    EXPECT_NEAR(a.height, 283.33, 0.01);
    EXPECT_NEAR(a.y, 8.33, 0.01);
    PicturePanel panel({850, 283}, 3000, 1000, false);
    const PanelRect p = panel.picture();
    EXPECT_DOUBLE_EQ(p.x, panel.area().x);
    EXPECT_DOUBLE_EQ(p.width, panel.area().width);
}

TEST(PicturePanel, ZoomStopsAt3point6AndAt1) {
    PicturePanel panel({800, 600}, 800, 600, false);
    panel.press(PanelButton::ZoomIn);
    int ticks = 0;
    while (panel.held() != PanelButton::None && ticks < 1000) panel.tick(), ++ticks;
    EXPECT_EQ(panel.zoom(), 3.6);
    EXPECT_EQ(ticks, 217);  // (3.6 - 1.0) / 0.012, the last step cut short
    panel.tick();
    EXPECT_EQ(panel.zoom(), 3.6);
    EXPECT_DOUBLE_EQ(panel.picture().width, 3.6 * 800);

    panel.press(PanelButton::ZoomOut);
    for (int k = 0; k < 1000 && panel.held() != PanelButton::None; ++k) panel.tick();
    EXPECT_EQ(panel.zoom(), 1.0);
    EXPECT_EQ(panel.held(), PanelButton::None);

    // Stop releases a held zoom at once.
    panel.press(PanelButton::ZoomIn);
    panel.tick();
    panel.press(PanelButton::Stop);
    panel.tick();
    const double z = panel.zoom();
    panel.tick();
    EXPECT_EQ(panel.zoom(), z);
    EXPECT_NEAR(z, 1.012, 1e-9);
}

TEST(PicturePanel, PanningMovesByAPixelATickAndStopsAtTheEdge) {
    PicturePanel panel({400, 300}, 400, 300, false);
    // At zoom 1 the picture cannot move: the button lets go at once.
    panel.press(PanelButton::Left);
    panel.tick();
    EXPECT_EQ(panel.held(), PanelButton::None);
    EXPECT_EQ(panel.pan_x(), 0);
    EXPECT_DOUBLE_EQ(panel.picture().x, 0.0);

    panel.press(PanelButton::ZoomIn);
    for (int k = 0; k < 1000 && panel.held() != PanelButton::None; ++k) panel.tick();
    // Zoom 3.6: the picture is 1440 wide, centred at -520.
    EXPECT_DOUBLE_EQ(panel.picture().x, -520.0);
    panel.press(PanelButton::Left);
    panel.tick();
    panel.tick();
    EXPECT_EQ(panel.pan_x(), 2);
    EXPECT_DOUBLE_EQ(panel.picture().x, -518.0);
    for (int k = 0; k < 1000 && panel.held() != PanelButton::None; ++k) panel.tick();
    EXPECT_EQ(panel.pan_x(), 520);
    EXPECT_DOUBLE_EQ(panel.picture().x, 0.0);  // the left edge at the panel's edge

    panel.press(PanelButton::Down);
    for (int k = 0; k < 1000 && panel.held() != PanelButton::None; ++k) panel.tick();
    EXPECT_EQ(panel.pan_y(), -390);
    EXPECT_DOUBLE_EQ(panel.picture().y, 300 - 3.6 * 300);  // the bottom edge at the panel's

    // The spare button holds nothing; a click on the panel lets go.
    panel.press(PanelButton::Spare);
    panel.tick();
    EXPECT_EQ(panel.pan_x(), 520);
    panel.press(PanelButton::Right);
    panel.tick();
    panel.click();
    panel.tick();
    EXPECT_EQ(panel.pan_x(), 519);
}

TEST(PicturePanel, AutoMotionZoomsTo2point5ThenDriftsAndBouncesAtTheEdges) {
    PicturePanel panel({200, 100}, 200, 100, true);
    int ticks = 0;
    while (panel.zoom() < kAutoZoomEnd) panel.tick(), ++ticks;
    EXPECT_NEAR(ticks, 75, 1);
    EXPECT_EQ(panel.pan_x(), 0);
    const double zoom = panel.zoom();

    int turnsX = 0, turnsY = 0;
    int dx = panel.drift_x(), dy = panel.drift_y();
    for (int k = 0; k < 2000; ++k) {
        panel.tick();
        turnsX += panel.drift_x() != dx;
        turnsY += panel.drift_y() != dy;
        dx = panel.drift_x();
        dy = panel.drift_y();
        // The offsets leave their range by one step at most before turning.
        EXPECT_GE(panel.offset_x(), 200 - zoom * 200 - 1);
        EXPECT_LE(panel.offset_x(), 2.0);
        EXPECT_GE(panel.offset_y(), 100 - zoom * 100 - 1);
        EXPECT_LE(panel.offset_y(), 2.0);
    }
    EXPECT_EQ(panel.zoom(), zoom);
    EXPECT_GE(turnsX, 4);  // 2000 steps across a 300-pixel range
    EXPECT_GE(turnsY, 8);  // and across a 150-pixel range

    // A button or a click ends it.
    panel.click();
    const int px = panel.pan_x();
    panel.tick();
    EXPECT_FALSE(panel.auto_motion());
    EXPECT_EQ(panel.pan_x(), px);
}

}  // namespace
}  // namespace tour::player
