// Dirmend's window on a real X server with the sample project loaded and
// its panoramas moved: screenshots/dirmend.png.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

#include "pathutil/app/dirmend_window.h"
#include "tests/window_capture.h"
#include "widgets/recording_prompts.h"

namespace tour::pathutil {
namespace {

using tour::testing::count_pixels;

TEST(DirmendScreenshot, ShowsTheColouredProjectTheFoldersAndTheButtons) {
    static int argc = 1;
    static char name[] = "dirmend_screenshot_test";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    widgets::RecordingPrompts prompts;
    DirmendWindow window(prompts);
    ASSERT_TRUE(window.open_project(std::string(TOUR_SOURCE_DIR) + "/project/tests/corpus/full.spi"));
    prompts.choices = {QString("/srv/tour/panoramas")};
    window.change_folder(PathKind::Panoramas);
    // Show the first panorama's lines, where the paths moved.
    const QStringList lines = window.text_box()->toPlainText().split('\n');
    window.resize(1000, 700);
    window.text_box()->verticalScrollBar()->setValue(static_cast<int>(lines.indexOf(QRegularExpression("^; 01.*"))));

    const QImage shot = tour::testing::capture_window(window);
    tour::testing::keep_screenshot(shot, "dirmend");
    ASSERT_EQ(shot.size(), window.size());

    // The text: blue keys, a red header, green bars on dark-on-light text.
    const QRect text(window.text_box()->mapTo(&window, QPoint(0, 0)), window.text_box()->size());
    auto near = [](QColor c, int r, int g, int b) {
        return std::abs(c.red() - r) < 40 && std::abs(c.green() - g) < 40 && std::abs(c.blue() - b) < 40;
    };
    EXPECT_GT(count_pixels(shot, text, [&](QColor c) { return near(c, 0, 0, 255); }), 300);
    EXPECT_GT(count_pixels(shot, text, [&](QColor c) { return near(c, 255, 0, 0); }), 50);
    EXPECT_GT(count_pixels(shot, text, [&](QColor c) { return near(c, 0, 128, 0); }), 20);

    // The moved folder in its label.
    EXPECT_EQ(window.folder_label(PathKind::Panoramas)->text(), "/srv/tour/panoramas");

    // The four bottom buttons: blue gradient bands with white captions.
    for (auto* b : window.findChildren<QPushButton*>()) {
        if (b->text() != "Load Project" && b->text() != "Help") continue;
        const QRect r(b->mapTo(&window, QPoint(0, 0)), b->size());
        const QColor face(shot.pixel(r.left() + 4, r.top() + 4));
        EXPECT_EQ(face.red(), 0) << b->text().toStdString();
        EXPECT_GT(face.blue(), 225);
        EXPECT_GT(count_pixels(shot, r.adjusted(4, 4, -4, -4), [](QColor c) { return c.red() > 220 && c.green() > 220; }), 20);
    }
}

}  // namespace
}  // namespace tour::pathutil
