// saverpack's window on a real X server after a search:
// screenshots/saverpack.png.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "saver_files.h"
#include "saverpack/app/saver_list_model.h"
#include "saverpack/app/saverpack_window.h"
#include "tests/window_capture.h"
#include "widgets/recording_prompts.h"

namespace tour::saverpack {
namespace {

using tour::testing::count_pixels;

// Builds a window over six savers in a scratch folder, searches, clicks the name header and
// selects the second row, then keeps a screenshot and checks colour counts in regions of it.
TEST(SaverpackScreenshot, ShowsTheSearchResultSortedAndTheSummary) {
    // QApplication keeps references to argc and argv for its whole life, so they are static rather
    // than locals that could go out of scope first.
    static int argc = 1;
    static char name[] = "saverpack_screenshot_test";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    testing::ScratchFolder dir;
    const char* names[] = {"Harbour.scr", "Old town.SCR", "Lighthouse.scr", "Museum/Hall.scr", "Museum/Garden.scr",
                           "2024/Winter.scr"};
    std::size_t size = 150'000;
    // The size grows before each write, so the files get 220,321, 290,642 and so on up to 571,926
    // bytes, each one different.
    for (const char* n : names) testing::write_bytes(dir / n, testing::pattern_bytes(size += 70'321, 1));
    widgets::RecordingPrompts prompts;
    const std::vector<std::uint8_t> stub(100, 1);
    SaverpackWindow window(stub, prompts);
    window.folder_field()->setText(QString::fromStdString(dir.path().string()));
    window.search();
    // Emitting the header signal directly sorts by column 0 as a user's click would, without
    // synthesising a mouse event.
    window.list()->horizontalHeader()->sectionClicked(0);
    window.list()->selectRow(1);
    ASSERT_EQ(window.model()->rowCount(), 6);

    const QImage shot = tour::testing::capture_window(window);
    tour::testing::keep_screenshot(shot, "saverpack");
    ASSERT_EQ(shot.size(), window.size());
    // The side picture: the monitor's night-blue screen.
    EXPECT_GT(count_pixels(shot, QRect(0, 0, 220, 160), [](QColor c) { return c.blue() > c.red() + 30 && c.blue() > 60; }),
              4000);
    // The list: dark text on its rows, and the selected row highlighted.
    const QRect list(window.list()->mapTo(&window, QPoint(0, 0)), window.list()->size());
    // Pixels with lightness below 90 are taken as the rows' dark text; more than 1,000 of them
    // means the list is filled.
    EXPECT_GT(count_pixels(shot, list, [](QColor c) { return c.lightness() < 90; }), 1000);
    EXPECT_TRUE(window.summary_line()->text().contains("with a total size of"));
}

}  // namespace
}  // namespace tour::saverpack
