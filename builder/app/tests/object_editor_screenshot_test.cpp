// The object editor on a real X server, on the sample gallery's poster:
// a screenshot of what the author sees (screenshots/ql_ktx_object_editor.png
// in the build folder).
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QSet>

#include "builder/app/movie_preview.h"
#include "builder/app/object_editor_dialog.h"
#include "builder/app/panorama_movie_dialog.h"
#include "sample/sample_tour.h"
#include "tests/window_capture.h"
#include "window_fixture.h"

namespace tour::builder {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Counts distinct colours, sampling every second pixel in both directions over the inclusive
// bounds of area. A blank or single-colour area gives a small count. For example, a 100x100 area
// samples 50x50 = 2500 pixels, so the count can be at most 2500.
int colours_in(const QImage& image, QRect area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

TEST(ObjectEditorScreenshot, ThePosterOfTheSampleGallery) {
    ScratchFolder dir;
    const fs::path project = sample::write_sample_tour(dir / "sample", 512);  // only the poster shows
    WindowFixture f(dir / "sample");
    f.window->open_project_file(project);
    f.window->select_panorama(2);
    ObjectEditor editor(f.model, 2, 0);
    ASSERT_NE(editor.picture(), nullptr) << "the poster shows";
    ObjectEditorDialog dialog(editor, f.prompts, {});
    dialog.show();
    dialog.raise();

    const QImage shot = tour::testing::capture_window(dialog);
    // The screenshots folder is created first because QImage::save does not create missing
    // directories.
    fs::create_directories(fs::path(TOUR_BINARY_DIR) / "screenshots");
    shot.save(QString(TOUR_BINARY_DIR) + "/screenshots/ql_ktx_object_editor.png");
    EXPECT_LE(shot.width(), 1280) << "the editor fits a small screen";
    EXPECT_LE(shot.height(), 720);
    // The rectangle is mapped into dialog coordinates because the shot covers the whole dialog,
    // while the picture widget's own origin is (0, 0).
    const QRect picture(dialog.picture()->mapTo(&dialog, QPoint(0, 0)), dialog.picture()->size());
    EXPECT_GT(colours_in(shot, picture), 200) << "the picture area shows the poster";
}

// "Preview" plays the movie in the dialog's own area, through the video
// widget of the media layer; closing the dialog ends it.
TEST(ObjectEditorScreenshot, TheMovieDialogPlaysTheClipInItsArea) {
    ScratchFolder dir;
    // set_browse_folder below points the movie dialog at this scratch folder, where the copied
    // clip is expected in row 0 of the file list.
    fs::copy_file(TEST_CLIP, dir / "clip.avi");
    WindowFixture f(dir.path());
    f.model.edit_project().add_panorama((dir / "hall.jpg").string());
    f.model.select_panorama(1);
    f.model.set_browse_folder(dir.path());
    Messages out;
    auto editor = PanoramaMovieEditor::open(f.model, out);
    ASSERT_TRUE(editor);
    PanoramaMovieDialog dialog(*editor, f.prompts);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.file_list()->setCurrentRow(0);
    dialog.preview_button()->click();

    MoviePreview& area = *dialog.movie();
    const QRect shown(area.mapTo(&dialog, QPoint(0, 0)), area.size());
    int colours = 0;
    QElapsedTimer clock;
    clock.start();
    // Playback starts asynchronously, so the test recaptures every 50 ms for up to 15 s. More than
    // 8 sampled colours tells the bars apart from an empty or uniform area.
    while (colours <= 8 && clock.elapsed() < 15000) {
        QTest::qWait(50);
        colours = colours_in(tour::testing::capture_window(dialog), shown);
    }
    EXPECT_GT(colours, 8) << "the clip's colour bars never showed in the preview area";
    dialog.reject();
    // The preview area is left with no child widgets, meaning the video widget was removed when
    // the dialog closed.
    EXPECT_TRUE(area.findChildren<QWidget*>().isEmpty()) << "closing the dialog ends the movie";
}

}  // namespace
}  // namespace tour::builder
