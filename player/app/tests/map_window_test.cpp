// The map window on its own (offscreen): scroll buttons only for large
// maps, fit and actual size, dragging and the scroll bars, the pointers,
// tooltips, the blinking points, and a click on a point.
#include "player/app/map_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "player/app/tests/window_fixture.h"

namespace tour::player {
namespace {

// A flat-coloured RGB32 image stands in for the map; only its width and height matter to these
// tests.
QImage plan(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 220, 180));
    return image;
}

// Records each point number handed to `go`, and sets what `go` answers: false keeps the window
// open, true closes it.
struct Clicks {
    std::vector<int> asked;
    bool allow = true;
};

// The window's `go` captures `clicks` by reference, so each Clicks must outlive the windows built
// from it. The point at x -1000 lies off the map, and `current = 2` makes "gallery" the current
// point.
MapWindowSetup setup(QImage map, Clicks& clicks) {
    MapWindowSetup s;
    s.map = std::move(map);
    s.points = {{{100, 80}, "hall"}, {{500, 300}, "  gallery  "}, {{-1000, 0}, "cellar"}};
    s.current = 2;
    s.showDirection = true;
    s.heading = [] { return 0.0f; };
    s.wedgeColour = [] { return Rgb{0, 0, 255}; };
    s.go = [&clicks](int p) {
        clicks.asked.push_back(p);
        return clicks.allow;
    };
    return s;
}

// The point's colour is read from its palette's Window role rather than from a grab of the screen.
QColor fill(const QFrame& point) { return point.palette().color(QPalette::Window); }

TEST(MapWindow, SmallMapShowsWholeWithoutButtonsAndBlinkingPoints) {
    app();
    Clicks clicks;
    // This 1024-wide map gets no buttons, while the 1025-wide map in the next test gets all of
    // them, which pins the limit at a width of 1024.
    EXPECT_EQ(MapWindow(setup(plan(1024, 720), clicks)).button("up"), nullptr);
    MapWindow w(setup(plan(600, 400), clicks));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), "Virtual Tour Map");
    EXPECT_EQ(w.findChild<QWidget*>("mapCanvas")->size(), QSize(600, 400));
    EXPECT_EQ(w.view().scroll_range(), (MapPosition{0, 0}));
    EXPECT_FALSE(w.horizontal().isEnabled());

    // A point is a 10 x 10 square whose top-left corner sits on its map position, here (100, 80).
    EXPECT_EQ(w.point(1).geometry(), QRect(100, 80, 10, 10));
    EXPECT_TRUE(w.point(1).isVisible());
    EXPECT_FALSE(w.point(3).isVisible()) << "a panorama without a map point has no point";
    // The name "  gallery  " is expected to show as the tooltip "gallery ".
    EXPECT_EQ(w.point(2).toolTip(), "gallery ");
    EXPECT_EQ(w.point(1).cursor().shape(), Qt::PointingHandCursor);

    // The current point is red and the others blue, then blue and magenta.
    const QColor current = fill(w.point(2)), other = fill(w.point(1));
    EXPECT_EQ(current, QColor(255, 0, 0));
    EXPECT_EQ(other, QColor(0, 0, 255));
    // 300 ms is enough for the blink timer to fire at least once and swap both colours.
    QTest::qWait(300);
    EXPECT_EQ(fill(w.point(2)), QColor(0, 0, 255));
    EXPECT_EQ(fill(w.point(1)), QColor(255, 0, 255));
}

TEST(MapWindow, LargeMapHasButtonsFitsActualSizeAndDrags) {
    app();
    Clicks clicks;
    MapWindow w(setup(plan(1025, 720), clicks));
    for (const char* name : {"uright", "up", "uleft", "left", "stop", "right", "down"}) {
        ASSERT_NE(w.button(name), nullptr) << name;
        EXPECT_EQ(w.button(name)->size(), QSize(15, 14));
        EXPECT_EQ(w.button(name)->cursor().shape(), Qt::PointingHandCursor);
    }

    MapWindow big(setup(plan(4000, 3000), clicks));
    big.resize(1000, 800);
    big.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&big));
    MapView& view = big.view();
    // The scroll of a 4000 x 3000 map in a 1000 x 800 window starts centred, and both scroll bars
    // mirror it.
    const MapPosition centred = view.scroll();
    EXPECT_EQ(big.horizontal().value(), centred.x);
    EXPECT_EQ(big.vertical().value(), centred.y);

    // Dragging moves the map with the pointer, under the size-all pointer.
    QWidget* canvas = big.findChild<QWidget*>("mapCanvas");
    ASSERT_NE(canvas, nullptr);
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(canvas->cursor().shape(), Qt::SizeAllCursor);
    QMouseEvent move(QEvent::MouseMove, QPointF(350, 280), canvas->mapToGlobal(QPointF(350, 280)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(350, 280));
    // The pointer moved by (-50, -20), so the scroll grows by (+50, +20) and the map follows the
    // pointer.
    EXPECT_EQ(view.scroll(), (MapPosition{centred.x + 50, centred.y + 20}));
    EXPECT_EQ(big.horizontal().value(), centred.x + 50);

    // The buttons scroll by 10; the scroll bar moves the map.
    QTest::mouseClick(big.button("down"), Qt::LeftButton);
    // After the drag added 20, the "down" button adds 10 more, giving centred.y + 30.
    EXPECT_EQ(view.scroll().y, centred.y + 30);
    big.horizontal().setValue(7);
    EXPECT_EQ(view.scroll().x, 7);
    // A point's x is its map x minus the scroll: 100 - 7 = 93.
    EXPECT_EQ(big.point(1).x(), 100 - 7);

    // Fit shows it whole: 4000 wide in the canvas's width.
    QTest::mouseClick(big.button("uleft"), Qt::LeftButton);
    EXPECT_FLOAT_EQ(view.zoom(), static_cast<float>(canvas->width()) / 4000.0f);
    EXPECT_EQ(view.scroll_range().x, 0);
    EXPECT_FALSE(big.horizontal().isEnabled());
    // At the fitted zoom, the 10-pixel point shrinks to 3 pixels.
    EXPECT_EQ(big.point(1).width(), 3);
    QTest::mouseClick(big.button("uright"), Qt::LeftButton);
    EXPECT_EQ(view.zoom(), 1.0f);
    // Actual size restores zoom 1 and the centred scroll, not the scroll left by the drag and the
    // scroll bar.
    EXPECT_EQ(view.scroll(), centred);
}

TEST(MapWindow, AClickOnAPointClosesTheWindowOnlyWhenThePanoramaChanges) {
    app();
    Clicks clicks;
    MapWindow w(setup(plan(800, 600), clicks));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // While `go` answers false, the click is still passed on but the window stays open.
    clicks.allow = false;  // a change of panorama is still running
    QTest::mouseClick(&w.point(1), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    clicks.allow = true;
    QTest::mouseClick(&w.point(1), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Both clicks asked for point 1, whether or not the window closed.
    EXPECT_EQ(clicks.asked, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace tour::player
