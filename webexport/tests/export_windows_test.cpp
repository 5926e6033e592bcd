// The export options dialog, the progress window and the export command,
// driven offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "webexport/app/export_options_dialog.h"
#include "webexport/app/export_progress_window.h"
#include "webexport/app/flash_export.h"
#include "webexport/tests/export_fixture.h"

namespace tour::webexport {
namespace {

namespace fs = std::filesystem;

// One QApplication is made on first use and kept for the whole process. argc and argv are static
// because QApplication keeps references to them for its lifetime.
QApplication& application() {
    static int argc = 1;
    static char name[] = "export_windows_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

class ExportWindows : public ::testing::Test {
protected:
    // Every test needs the application before it creates any widget.
    void SetUp() override { application(); }
};

TEST_F(ExportWindows, DialogShowsTheStoredSettingsAndProcessKeepsThem) {
    testing::ExportFixture f(3);
    const fs::path ini = f.folder / "ql_ktx_ef.ini";
    // The dialog is given the ini path that the Process button writes to.
    ExportOptionsDialog dialog(ExportSettings{}, f.project, ini);
    EXPECT_EQ(dialog.settings(), ExportSettings{});
    // Lists are found by their label text. Each item shows its list position followed by its
    // meaning.
    EXPECT_EQ(dialog.list(" Select a Quality")->currentText(), " 15: by Default");
    EXPECT_EQ(dialog.list(" Select a Window Size")->currentText(), " 1: Size 480x390");
    EXPECT_EQ(dialog.list(" Select a GPU mode")->currentText(), " 3: gpu");
    EXPECT_EQ(dialog.list(" Html align mode")->currentText(), " 2: left");
    EXPECT_EQ(dialog.list(" Charset")->currentText(), "ISO-8859-1");
    EXPECT_EQ(dialog.list(" Charset")->itemText(0), "");

    // The test expects index 5 to be stored as window size number 5.
    dialog.list(" Select a Window Size")->setCurrentIndex(5);
    dialog.check_box("Full Screen Mode")->setChecked(true);
    dialog.check_box("Thumb control On/Off")->setChecked(true);
    // Replacing the colour picker avoids a modal dialog offscreen and always answers red, which is
    // checked below as FF0000.
    dialog.choose_color = [](const QColor&) { return QColor(255, 0, 0); };
    for (auto* b : dialog.findChildren<QPushButton*>())
        if (b->text() == "Choose a color") {
            b->click();
            break;
        }
    // Process saves the settings to the ini file and accepts the dialog.
    dialog.process_button()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const ExportSettings stored = load_settings(ini);
    // The saved file matches the dialog's state exactly, not just the fields changed here.
    EXPECT_EQ(stored, dialog.settings());
    EXPECT_EQ(stored.window_size_number(), 5);
    EXPECT_EQ(stored.fullScreen, 1);
    EXPECT_EQ(stored.thumbnails, 1);
    EXPECT_EQ(stored.background_hex(), "FF0000");
}

TEST_F(ExportWindows, ThumbnailsNeedThreePanoramas) {
    testing::ExportFixture f(2);
    ExportOptionsDialog dialog(ExportSettings{}, f.project, f.folder / "ini");
    QStringList warnings;
    // Warnings are collected as "caption: text" instead of being shown in a message box.
    dialog.warn = [&](const QString& text, const QString& caption) { warnings << caption + ": " + text; };
    dialog.check_box("Thumb control On/Off")->setChecked(true);
    // With only two panoramas, checking the box is undone and a warning is given.
    EXPECT_FALSE(dialog.check_box("Thumb control On/Off")->isChecked());
    EXPECT_EQ(warnings, QStringList({"Warning: You can activate the Thumb mode with three or more panoramas at the project"}));
}

TEST_F(ExportWindows, CoordinatesAreSetPerPanorama) {
    testing::ExportFixture f(2);
    ExportOptionsDialog dialog(ExportSettings{}, f.project, f.folder / "ini");
    // The test expects exactly two edits: a latitude first and a longitude second, each showing
    // six decimals.
    auto edits = dialog.findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 2);
    EXPECT_EQ(edits[0]->text(), "0.000000");
    edits[0]->setText("48.8566");
    edits[1]->setText("2.3522");
    for (auto* b : dialog.findChildren<QPushButton*>())
        if (b->text() == " Set coordinates") b->click();
    EXPECT_DOUBLE_EQ(f.project.panorama(1).latitude, 48.8566);
    // After setting, the edit is rewritten with six decimals.
    EXPECT_EQ(edits[1]->text(), "2.352200");
}

TEST_F(ExportWindows, ProgressWindowRunsTheExportToTheEnd) {
    testing::ExportFixture f(3);
    ExportProgressWindow window;
    EXPECT_EQ(window.windowTitle(), "Export to Flash");
    QStringList texts;
    for (auto* label : window.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("Checking the size"));
    EXPECT_TRUE(texts.contains("Convert to flash format"));
    EXPECT_TRUE(texts.contains("Please wait.\nPreparing Virtual Tour"));
    // The bar runs from 0 to 200.
    EXPECT_EQ(window.bar()->maximum(), 200);
    // run() blocks until the export ends, and the window is hidden afterwards.
    const ExportResult r = window.run(f.project, f.request(), testing::test_resources());
    ASSERT_TRUE(r.ok()) << r.message;
    // highest_value shows that the bar reached its end during the run and was not just set there
    // afterwards.
    EXPECT_EQ(window.highest_value(), 200);
    EXPECT_EQ(window.bar()->value(), 200);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ExportWindows, CommandShowsTheOutcomeOrOpensThePreview) {
    testing::ExportFixture f(2);
    FlashExport command(testing::test_resources());
    QStringList shown;
    QStringList opened;
    // Messages and browser opening are captured, so nothing is shown or launched.
    command.message = [&](QWidget*, const QString& text, const QString& caption, bool) { shown << caption + ": " + text; };
    command.open_address = [&](const QString& address) {
        opened << address;
        return true;
    };
    bool accept = false;
    // The dialog is not shown; accept alone decides whether the export goes ahead.
    command.run_dialog = [&](ExportOptionsDialog&) { return accept; };
    FlashExportCommand c{f.folder, f.target, "tour.html", false, false, f.folder / "ini"};

    // A cancelled dialog creates no target folder.
    EXPECT_TRUE(command.ExportFlashTour(nullptr, f.project, c).cancelled);
    EXPECT_FALSE(fs::exists(f.target));

    accept = true;
    // A plain successful export reports with a single information message.
    auto outcome = command.ExportFlashTour(nullptr, f.project, c);
    ASSERT_TRUE(outcome.result.ok());
    EXPECT_EQ(shown, QStringList({"Information: Flash export completed successfully !"}));

    c.open_when_done = true;
    outcome = command.ExportFlashTour(nullptr, f.project, c);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith("http://127.0.0.1:"));
    EXPECT_TRUE(opened[0].endsWith("/tour.html"));

    // Deleting a panorama file makes the next export fail, and the command shows one message whose
    // text begins with the expected "File not found" line.
    fs::remove(f.project.panorama(1).panoramaFile.str());
    shown.clear();
    command.ExportFlashTour(nullptr, f.project, c);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Compile error: File not found\n"));
}

// Pictures of both windows for a look (build/webexport/window_shots/).
TEST_F(ExportWindows, WindowsAreDrawn) {
    testing::ExportFixture f(3);
    // TOUR_BINARY_DIR is the build folder, so the pictures land there and not in the source tree.
    const fs::path shots = fs::path(TOUR_BINARY_DIR) / "webexport" / "window_shots";
    fs::create_directories(shots);
    ExportOptionsDialog dialog(ExportSettings{}, f.project, f.folder / "ini");
    dialog.adjustSize();
    // grab() draws the widget without showing it on screen.
    const QImage options = dialog.grab().toImage();
    EXPECT_GT(options.width(), 300);
    EXPECT_TRUE(options.save(QString::fromStdString((shots / "options.png").string())));
    ExportProgressWindow progress;
    // A value of 120 out of 200 shows the bar part-way filled.
    progress.bar()->setValue(120);
    progress.adjustSize();
    EXPECT_TRUE(progress.grab().toImage().save(QString::fromStdString((shots / "progress.png").string())));
}

}  // namespace
}  // namespace tour::webexport
