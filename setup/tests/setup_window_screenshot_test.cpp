// The setup window on a real X server: a screenshot of what the user sees,
// kept in the build folder (screenshots/tourinstall.png), checked for its
// picture, title, buttons, progress trough and path.
#include <gtest/gtest.h>

#include <QSet>

#include "widgets/gradient_button.h"
#include "setup/app/setup_window.h"
#include "tests/window_capture.h"
#include "window_fixture.h"

namespace tour::setup {
namespace {

using namespace testing;
namespace fs = std::filesystem;

QImage screenshot(QWidget& window) { return tour::testing::capture_window(window); }

using tour::testing::count_pixels;

TEST(SetupWindowScreenshot, ShowsPictureTitleButtonsAndPath) {
    application();
    ScratchFolder dir;
    ::setenv("PROGRAMFILES", "/opt/tours", 1);
    make_package(dir / "autorun.exe", pattern_bytes(3000, 9), kProgramTourKind, 0, small_tour());
    write_bytes(dir / "Lighthouse.exe", pattern_bytes(10, 1));  // so "Run It" shows
    PackageReader package(dir / "autorun.exe");
    ASSERT_TRUE(package.ok());
    RecordingPrompts prompts;
    SetupWindow window(package, dir.path(), prompts);
    ASSERT_NE(window.run_button(), nullptr);

    QImage shot = screenshot(window);
    fs::create_directories(fs::path(TOUR_BINARY_DIR) / "screenshots");
    shot.save(QString(TOUR_BINARY_DIR) + "/screenshots/tourinstall.png");
    ASSERT_EQ(shot.size(), QSize(700, 563));

    // The picture: a rich image, not a flat fill.
    QSet<QRgb> colours;
    for (int y = 0; y < 300; y += 3)
        for (int x = 0; x < 700; x += 3) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 800);

    // Each button: blue bands, lighter at the top, with white caption pixels.
    for (auto* button : {window.select_button(), window.install_button(), window.exit_button(),
                         window.run_button()}) {
        QRect r = button->geometry();
        QColor top(shot.pixel(r.left() + 4, r.top() + 3));
        QColor bottom(shot.pixel(r.left() + 4, r.bottom() - 3));
        EXPECT_EQ(top.red(), 0) << button->text().toStdString();
        EXPECT_GT(top.blue(), 225);
        EXPECT_GT(top.green(), bottom.green());
        EXPECT_GT(count_pixels(shot, r.adjusted(4, 4, -4, -4),
                               [](QColor c) { return c.red() > 220 && c.green() > 220; }),
                  20)
            << button->text().toStdString();
    }

    // The title in light sky blue, the path in white, the black trough.
    EXPECT_GT(count_pixels(shot, QRect(0, 322, 700, 40), [](QColor c) {
                  return std::abs(c.red() - 135) < 12 && std::abs(c.green() - 206) < 12 &&
                         c.blue() > 235;
              }),
              40);
    EXPECT_GT(count_pixels(shot, QRect(9, 534, 682, 18),
                           [](QColor c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; }),
              40);
    EXPECT_GT(count_pixels(shot, QRect(12, 513, 670, 10),
                           [](QColor c) { return c.red() < 10 && c.green() < 10 && c.blue() < 10; }),
              5000);

    // Pressed, a button turns green and says "Process".
    window.install_button()->setDown(true);
    QImage pressed = screenshot(window);
    pressed.save(QString(TOUR_BINARY_DIR) + "/screenshots/tourinstall_pressed.png");
    QRect r = window.install_button()->geometry();
    QColor face(pressed.pixel(r.left() + 6, r.top() + 6));
    EXPECT_EQ(face.red(), 0);
    EXPECT_EQ(face.blue(), 0);
    EXPECT_GT(face.green(), 200);
    ::unsetenv("PROGRAMFILES");
}

}  // namespace
}  // namespace tour::setup
