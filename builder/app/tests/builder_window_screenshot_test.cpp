// The builder window and its hot spot editor on a real X server, with the
// sample project loaded: screenshots of what the author sees, kept in the
// build folder (screenshots/ql_ktx.png, screenshots/ql_ktx_hot_spot_editor.png,
// screenshots/ql_ktx_map_editor.png).
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "sample/sample_tour.h"
#include "builder/app/feature_hooks.h"
#include "builder/app/hot_spot_editor_dialog.h"
#include "builder/app/map_editor_dialog.h"
#include "builder/app/tour_map_dialog.h"
#include "builder/editing/tour_map.h"
#include "builder/app/preview_widget.h"
#include "tests/window_capture.h"
#include "window_fixture.h"

namespace tour::builder {
namespace {

using namespace testing;
using tour::testing::capture_window;
using tour::testing::keep_screenshot;
namespace fs = std::filesystem;

int colours_in(const QImage& image, QRect area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// The sample project, written once for every test here (its panoramas
// take a while to render); the tests only read it.
const fs::path& sample_project() {
    static ScratchFolder dir;
    static const fs::path project = sample::write_sample_tour(dir / "sample", 1024);
    return project;
}

TEST(BuilderWindowScreenshot, TheMainWindowWithTheSampleProjectAndTheHotSpotEditor) {
    const fs::path project = sample_project();
    WindowFixture f(project.parent_path());
    BuilderWindow& window = *f.window;
    window.open_project_file(project);
    ASSERT_EQ(window.controls().panoramaList->count(), 4);
    window.controls().panoramaList->setCurrentRow(1);  // the gallery, with its poster
    const QImage shot = capture_window(window);
    keep_screenshot(shot, "ql_ktx");
    EXPECT_GE(shot.width(), 1300);
    EXPECT_LE(shot.width(), 1500);
    EXPECT_LE(shot.height(), 900) << "the window fits a 1600 x 900 screen";
    // The preview shows the panorama, not an empty frame.
    const QRect preview(window.controls().preview->mapTo(&window, QPoint(0, 0)), QSize(840, 420));
    EXPECT_GT(colours_in(shot, preview), 2000);
    // The skin preview shows the chosen skin.
    const QRect skin(window.controls().skinPreview->mapTo(&window, QPoint(0, 0)), QSize(200, 131));
    EXPECT_GT(colours_in(shot, skin.adjusted(4, 4, -4, -4)), 200);

    // The hot spot editor, opened by a right click where a hot spot may go.
    QImage editor_shot;
    window.beforeDialog = [&](QDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            auto& editor = static_cast<HotSpotEditorDialog&>(dialog);
            editor.target_list()->setCurrentRow(2);
            QTest::mouseClick(editor.strip(), Qt::LeftButton, {}, QPoint(520, 150));
            editor_shot = capture_window(dialog);
            dialog.accept();
        });
    };
    std::optional<QPoint> click;
    for (int x = 40; x < 800 && !click; x += 20)
        if (f.model.hot_spot_click(x, 210)) click = QPoint(x, 210);
    ASSERT_TRUE(click);
    QTest::mouseClick(window.controls().preview, Qt::RightButton, {}, *click);
    ASSERT_FALSE(editor_shot.isNull());
    keep_screenshot(editor_shot, "ql_ktx_hot_spot_editor");
    EXPECT_EQ(editor_shot.width(), 840);
    EXPECT_GT(colours_in(editor_shot, QRect(0, 0, 840, 300)), 1500) << "the strip shows the panorama";
}

TEST(BuilderWindowScreenshot, TheMapEditorShowsTheSamplePlanWithEveryPanoramasPoint) {
    const fs::path project = sample_project();
    WindowFixture f(project.parent_path());
    BuilderWindow& window = *f.window;
    wire_features(window);
    window.open_project_file(project);
    window.show();

    QImage shot;
    std::vector<QPoint> points;  // the middle of each panorama's point in the shot
    window.beforeDialog = [&](QDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            if (auto* picker = qobject_cast<TourMapDialog*>(&dialog)) return picker->process_button()->click();
            auto& editor = static_cast<MapEditorDialog&>(dialog);
            QListWidget& list = *editor.panorama_list();
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
            for (int n = 1; n <= f.model.project().panoramaCount(); ++n) {
                const auto corner = f.model.project().panorama(n).mapPoint.position();
                points.push_back(editor.map_widget()->mapTo(&editor, QPoint(corner.x + 5, corner.y + 5)));
            }
            shot = capture_window(dialog);
            editor.ok_button()->click();
        });
    };
    window.action(ActionId::TourMap)->trigger();
    ASSERT_FALSE(shot.isNull());
    keep_screenshot(shot, "ql_ktx_map_editor");
    ASSERT_EQ(points.size(), 4u);
    // The plan is shown, with a magenta point per panorama and the one
    // chosen in the list (the second) in red.
    EXPECT_GT(colours_in(shot, QRect(points[0] - QPoint(150, 150), QSize(300, 300)) & shot.rect()), 100);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(shot.pixel(points[i]), i == 1 ? qRgb(255, 0, 0) : qRgb(255, 0, 255)) << i;
}

}  // namespace
}  // namespace tour::builder
