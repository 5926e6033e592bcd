// logoconv's window on a real X server with a logo chosen:
// screenshots/logoconv.png.
#include <unistd.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include <filesystem>
#include <fstream>

#include "logo/app/logo_preview.h"
#include "logo/app/logo_window.h"
#include "test_logo.h"
#include "tests/window_capture.h"
#include "widgets/recording_prompts.h"

namespace tour::logo {
namespace {

using tour::testing::count_pixels;
namespace fs = std::filesystem;

TEST(LogoScreenshot, ShowsTheFolderThePreviewAndTheNote) {
    // QApplication keeps references to argc and argv, so both are static to outlive it.
    static int argc = 1;
    static char name[] = "logo_screenshot_test";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const fs::path dir = fs::temp_directory_path() / ("logo_screenshot_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Compass is made 1000 pixels a side and Rose 600, so choosing Rose brings up the scaling
    // note. Its upper-case extension must still be listed.
    for (const char* n : {"Compass.jpg", "Rose.JPG"}) {
        const auto bytes = testing::jpeg_of(testing::make_logo(n[0] == 'C' ? 1000 : 600));
        std::ofstream(dir / n, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
    }
    widgets::RecordingPrompts prompts;
    LogoWindow window(prompts);
    window.show_folder(dir);
    window.file_list()->setCurrentRow(1);  // the 600-pixel logo, scaled

    // The capture is taken after the row is chosen, so the status line and the preview already
    // show the scaled logo.
    const QImage shot = tour::testing::capture_window(window);
    tour::testing::keep_screenshot(shot, "logoconv");
    fs::remove_all(dir);
    ASSERT_EQ(shot.size(), window.size());
    EXPECT_EQ(window.status_line()->text(), " Scaled from 600x600 to 1000x1000");
    // The preview: the logo's colours around its centre, white beyond.
    const QRect preview(window.preview()->mapTo(&window, QPoint(0, 0)), window.preview()->size());
    // A quarter of the shorter side away from the preview's centre lies inside the logo's coloured
    // part.
    const QPoint centre = preview.center();
    const int side = std::min(preview.width(), preview.height());
    const QColor below(shot.pixel(centre.x(), centre.y() + side / 4));  // angle 0: red high
    const QColor right(shot.pixel(centre.x() + side / 4, centre.y()));  // angle 90: green high
    EXPECT_GT(below.red(), 200);
    EXPECT_GT(right.green(), 200);
    // At least a tenth of the preview's square must be near white, the part beyond the logo.
    EXPECT_GT(count_pixels(shot, preview, [](QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }),
              side * side / 10);
    // The dark grey window behind.
    const QColor corner(shot.pixel(shot.width() - 3, 3));
    // Three pixels in from the top-right corner lies outside the preview; its lightness must be
    // below 90 of 255.
    EXPECT_LT(corner.lightness(), 90);
}

}  // namespace
}  // namespace tour::logo
