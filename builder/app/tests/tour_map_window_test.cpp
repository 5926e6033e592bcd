// "Tour Map" and "Remove Map" driven through the builder window, offscreen:
// the picker on the sample project, clicks on the map editor, scrolling.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "builder/app/feature_hooks.h"
#include "builder/app/map_editor_dialog.h"
#include "builder/app/tour_map_dialog.h"
#include "builder/editing/texts.h"
#include "sample/sample_tour.h"
#include "window_fixture.h"

namespace tour::builder {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using platform::MapPosition;

// Drives the two dialogs of "Tour Map" as they come up.
struct MapDialogs {
    // Called with each dialog when it comes up. editorOpened records whether "Process" got as far
    // as the map editor, which tests check afterwards.
    std::function<void(TourMapDialog&)> picker;
    std::function<void(MapEditorDialog&)> editor;
    bool editorOpened = false;
};

void open_tour_map(BuilderWindow& window, MapDialogs& drive) {
    // The driving is deferred with a zero-delay timer, so it runs from the event loop once the
    // dialog is up rather than before it is shown. A picker the driver left open is rejected and
    // the editor is always closed with Ok, so the action can finish.
    window.beforeDialog = [&](QDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            if (auto* picker = qobject_cast<TourMapDialog*>(&dialog)) {
                if (drive.picker) drive.picker(*picker);
                if (picker->isVisible()) picker->reject();
            } else if (auto* editor = qobject_cast<MapEditorDialog*>(&dialog)) {
                drive.editorOpened = true;
                if (drive.editor) drive.editor(*editor);
                editor->ok_button()->click();
            }
        });
    };
    window.action(ActionId::TourMap)->trigger();
    // The hook captures drive by reference, and drive lives only for this call, so the hook is
    // cleared before any later dialog could use it.
    window.beforeDialog = nullptr;
}

void click_map(MapEditorDialog& editor, QPoint on_map) {
    QTest::mouseClick(editor.map_widget(), Qt::LeftButton, {}, on_map);
}

// Panorama numbers are 1-based, as the loops over 1..4 show.
MapPosition point(const BuilderModel& model, int n) { return model.project().panorama(n).mapPoint.position(); }

TEST(TourMapWindows, TheSampleMapKeepsItsPointsAndClicksPlaceEveryPanoramaInTurn) {
    ScratchFolder dir;
    const fs::path project = sample::write_sample_tour(dir / "sample", 1024);
    WindowFixture f(dir / "sample");
    BuilderWindow& window = *f.window;
    wire_features(window);
    window.open_project_file(project);
    ASSERT_EQ(f.model.project().panoramaCount(), 4);
    const MapPosition hall = point(f.model, 1);
    // The sample places panorama 1 on the map, so the later check that the same map keeps the
    // points compares a real position.
    ASSERT_TRUE(platform::on_map(hall));
    EXPECT_EQ(window.controls().mapFile->text(), "map");

    MapDialogs drive;
    drive.picker = [&](TourMapDialog& picker) {
        // The picker opens on the project's own map, already loaded.
        EXPECT_EQ(picker.windowTitle(), "Tour Map 800x600 pixels");
        ASSERT_NE(picker.file_list()->currentItem(), nullptr);
        EXPECT_EQ(picker.file_list()->currentItem()->text(), "map.jpg");
        picker.process_button()->click();
    };
    drive.editor = [&](MapEditorDialog& editor) {
        EXPECT_EQ(editor.windowTitle(), "Tour Map");
        EXPECT_EQ(editor.panorama_list()->count(), 4);
        EXPECT_EQ(point(f.model, 1), hall) << "the same map keeps the points";
        EXPECT_EQ(editor.map_widget()->size(), QSize(800, 600));

        // A button-less move over the map makes the editor's title report the screen coordinates.
        QMouseEvent move(QEvent::MouseMove, QPointF(120, 45), QPointF(120, 45), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(editor.map_widget(), &move);
        EXPECT_EQ(editor.windowTitle(), "Tour Map:  Screen xPos = 120 yPos = 45");

        editor.clear_button()->click();
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(f.model.project().panorama(n).mapPoint.value, 0u);
        // Five clicks with four panoramas place 1, 2, 3, 4 in turn, then wrap around to 1. Each
        // stored position is the click less (7, 6): (200, 80) gives {193, 74}, and (500, 300)
        // replaces panorama 1's first point with {493, 294}.
        const QPoint clicks[] = {{100, 80}, {200, 80}, {300, 80}, {400, 80}, {500, 300}};
        for (QPoint c : clicks) click_map(editor, c);
        EXPECT_EQ(point(f.model, 1), (MapPosition{493, 294})) << "the fifth click places the first again";
        EXPECT_EQ(point(f.model, 2), (MapPosition{193, 74}));
        EXPECT_EQ(point(f.model, 4), (MapPosition{393, 74}));
        EXPECT_EQ(editor.panorama_list()->currentRow(), 0);

        // A click near the right edge and one in the top-left corner are
        // refused; the list's choice decides the next panorama.
        click_map(editor, {795, 300});
        click_map(editor, {3, 3});
        EXPECT_EQ(editor.panorama_list()->currentRow(), 0);
        QListWidget& list = *editor.panorama_list();
        // A real mouse click on the third row chooses panorama 3 the way a user would.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(2)).center());
        click_map(editor, {600, 500});
        // (600, 500) less (7, 6) gives {593, 494}, stored on the chosen panorama 3.
        EXPECT_EQ(point(f.model, 3), (MapPosition{593, 494}));
        EXPECT_EQ(editor.panorama_list()->currentRow(), 2);
    };
    open_tour_map(window, drive);
    EXPECT_TRUE(drive.editorOpened);
    // Placing points marks the project as modified.
    EXPECT_TRUE(f.model.modified());

    // "Remove Map": no map, no points, the label says so.
    window.action(ActionId::RemoveMap)->trigger();
    EXPECT_TRUE(f.model.project().mapImageFile.empty());
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(f.model.project().panorama(n).mapPoint.value, 0u);
    // With the map removed, the map label falls back to "Empty".
    EXPECT_EQ(window.controls().mapFile->text(), "Empty");
}

TEST(TourMapWindows, AScrolledLargeMapStoresTheMapPixelClicked) {
    ScratchFolder dir;
    // The panoramas go into QLF, the fixture's folder, while big.jpg and tiny.jpg sit in the
    // scratch root, which the picker reaches only by browsing.
    for (int n = 1; n <= 4; ++n) write_picture(dir / "QLF" / numbered("p", n, ".jpg"), 1024, 512);
    write_picture(dir / "big.jpg", 1600, 1200);
    write_picture(dir / "tiny.jpg", 80, 80);
    WindowFixture f(dir / "QLF");
    BuilderWindow& window = *f.window;
    wire_features(window);
    // "Add all" takes the four pictures from the fixture's folder as panoramas.
    window.controls().addAll->click();
    ASSERT_EQ(f.model.project().panoramaCount(), 4);

    // This queued folder answers the picker's Browse prompt, and the chooser's title is recorded
    // in titles.
    f.prompts.folders.push_back(dir.path());
    MapDialogs drive;
    drive.picker = [&](TourMapDialog& picker) {
        EXPECT_EQ(picker.windowTitle(), "Tour Map");
        picker.browse_button()->click();
        EXPECT_EQ(f.prompts.titles.back(), "Select directory");
        QListWidget& files = *picker.file_list();
        ASSERT_EQ(files.count(), 2);
        files.setCurrentRow(1);  // tiny.jpg
        // The 80x80 picture is refused while still in the picker, before any processing.
        EXPECT_EQ(picker.outcome_label()->text(), "Bad format (or size) of the image");
        files.setCurrentRow(0);  // big.jpg
        EXPECT_EQ(picker.windowTitle(), "Tour Map 1600x1200 pixels");
        EXPECT_EQ(picker.outcome_label()->text(), "");
        picker.process_button()->click();
    };
    drive.editor = [&](MapEditorDialog& editor) {
        QScrollBar& across = *editor.map_area()->horizontalScrollBar();
        ASSERT_GT(across.maximum(), 100) << "a map larger than the window scrolls";
        across.setValue(100);
        // (50, 40) in the window, scrolled by 100 across: map pixel (150, 40).
        click_map(editor, editor.map_widget()->mapFrom(editor.map_area()->viewport(), QPoint(50, 40)));
        // Map pixel (150, 40) less (7, 6) gives {143, 34}, so the scroll offset is counted in the
        // stored point.
        EXPECT_EQ(point(f.model, 1), (MapPosition{143, 34}));
    };
    open_tour_map(window, drive);
    EXPECT_TRUE(drive.editorOpened);
    // The map label shows the chosen file's name without its extension.
    EXPECT_EQ(window.controls().mapFile->text(), "big");
}

TEST(TourMapWindows, ProcessIsRefusedWithoutPanoramas) {
    ScratchFolder dir;
    write_picture(dir / "plan.jpg", 400, 300);
    // The fixture's folder holds only plan.jpg, and no panoramas are added, so the project has
    // none when "Process" is pressed.
    WindowFixture f(dir.path());
    wire_features(*f.window);
    MapDialogs drive;
    drive.picker = [&](TourMapDialog& picker) {
        picker.file_list()->setCurrentRow(0);
        picker.process_button()->click();
        ASSERT_EQ(f.prompts.shown.size(), 1u);
        EXPECT_EQ(f.prompts.shown[0].text, texts::kNoPanoramas);
        EXPECT_EQ(f.prompts.shown[0].caption, "Error");
        EXPECT_TRUE(picker.isVisible()) << "the picker stays open";
    };
    open_tour_map(*f.window, drive);
    // After the error the picker is left open, so open_tour_map rejects it. The editor never opens
    // and no map file is stored.
    EXPECT_FALSE(drive.editorOpened);
    EXPECT_TRUE(f.model.project().mapImageFile.empty());
}

}  // namespace
}  // namespace tour::builder
