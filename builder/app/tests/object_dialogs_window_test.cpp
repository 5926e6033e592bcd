// The object editor, the slot choosers, the panorama movie dialog and the
// title information dialog, driven through the builder window on the
// sample project: what each leaves in the project, in the saved file and
// in the compiled tour.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "builder/app/feature_hooks.h"
#include "builder/app/movie_preview.h"
#include "builder/app/object_editor_dialog.h"
#include "builder/app/panorama_movie_dialog.h"
#include "builder/app/preview_widget.h"
#include "builder/app/slot_chooser_dialogs.h"
#include "builder/app/title_info_dialog.h"
#include "platform/media/recording_media.h"
#include "sample/sample_tour.h"
#include "tests/run_program.h"
#include "window_fixture.h"

namespace tour::builder {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Runs `drive` once the next modal dialog is up; a dialog `drive` left
// open (a failed check) is closed, so that the test goes on.
template <typename Dialog>
void when_modal(std::function<void(Dialog&)> drive) {
    // Queued with zero delay, so the handler runs from the event loop only after the caller's next
    // step has opened a modal dialog and is blocked inside it; a handler for a second dialog must
    // likewise be queued before the click that opens that dialog.
    QTimer::singleShot(0, [drive = std::move(drive)] {
        QWidget* modal = QApplication::activeModalWidget();
        // The cast yields null both when no modal widget is up and when one of another type is;
        // the non-fatal EXPECT records this, and the test goes on.
        auto* dialog = dynamic_cast<Dialog*>(modal);
        EXPECT_NE(dialog, nullptr) << "another modal window is up";
        if (dialog) drive(*dialog);
        // The check is made on the modal widget itself, not on the cast, so a dialog of the wrong
        // type is also closed. A `drive` stopped early by a failed ASSERT leaves its dialog open,
        // and this reject ends its exec so the test cannot hang.
        if (auto* open = qobject_cast<QDialog*>(modal); open && open->isVisible()) open->reject();
    });
}

// The sample tour, drawn once for all the tests (drawing it takes seconds);
// each test works on a copy.
fs::path copy_of_sample(const fs::path& folder) {
    // Function-local statics: the sample is drawn on the first call only and stays in this folder
    // until the process ends, shared by every test.
    static ScratchFolder drawn;
    static const fs::path project = sample::write_sample_tour(drawn / "sample", 1024);
    // Each test gets its own recursive copy, so edits and saves never reach the shared drawing.
    fs::copy(drawn / "sample", folder, fs::copy_options::recursive);
    // The project file keeps the file name it had in the drawn sample, now inside the copy.
    return folder / project.filename();
}

// The sample project open in a wired window, panorama `n` selected, and a
// folder of object files: a picture, a movie, a Flash movie, a page and a
// program.
struct SampleWindow {
    // The members are built in declaration order, f, then project, then media, which matches this
    // initializer list.
    explicit SampleWindow(const ScratchFolder& dir, int n = 1)
        : f(dir / "start"), project(copy_of_sample(dir / "sample")), media(dir / "media") {
        // Only the picture holds real pixels; the other files hold one character, because the
        // tests use them only through their names and extensions.
        write_picture(media / "castle.jpg", 320, 200);
        for (const char* name : {"clip.avi", "intro.swf", "page.htm", "viewer.exe"}) write_text(media / name, "x");
        // Features are wired before the project is opened and panorama `n` is selected.
        wire_features(*f.window);
        f.window->open_project_file(project);
        f.window->select_panorama(n);
        // Starting a program is replaced by a recorder that keeps program, arguments and folder as
        // one list and reports success, so nothing is launched. A web link, for example, is
        // recorded as {"xdg-open", address, ""}.
        f.window->startProgram = [this](const QString& program, const QStringList& arguments, const QString& folder) {
            started.push_back(QStringList{program} + arguments + QStringList{folder});
            return true;
        };
    }
    const project::PanoramaItem& panorama(int n) const { return f.model.project().panorama(n); }
    // A left click on the preview where an object may go.
    QPoint object_place(int from_x) {
        // Scans x from `from_x` up to 810 in steps of 10 and, for each x, y from 60 to 340 in
        // steps of 40; the first point `object_click` accepts is returned, and the messages it
        // fills are dropped.
        Messages out;
        for (int x = from_x; x < 820; x += 10)
            for (int y = 60; y < 380; y += 40)
                if (f.model.object_click(x, y, out)) return {x, y};
        // ADD_FAILURE does not stop the test; the point returned is (0, 0).
        ADD_FAILURE() << "no free place on the preview";
        return {};
    }

    WindowFixture f;
    fs::path project, media;
    std::vector<QStringList> started;
};

// Places an object through "Object On": a click, its slot in the chooser,
// then `edit` in the editor and "Ok".
void place_object(SampleWindow& w, QPoint click, int slot, std::function<void(ObjectEditorDialog&)> edit) {
    // The chooser handler is queued before the preview click that opens the chooser. Inside it,
    // the editor handler is queued before the slot button is clicked, because that click opens the
    // editor as a second modal dialog.
    when_modal<ObjectChooserDialog>([slot, edit](ObjectChooserDialog& chooser) {
        when_modal<ObjectEditorDialog>([edit](ObjectEditorDialog& editor) {
            edit(editor);
            editor.ok_button()->click();
        });
        chooser.slot_button(slot)->click();
    });
    // With "Object On" checked, a left click on the preview opens the object chooser.
    QTest::mouseClick(w.f.window->controls().preview, Qt::LeftButton, {}, click);
}

void choose_file(ObjectEditorDialog& editor, const QString& name) {
    const auto found = editor.file_list()->findItems(name, Qt::MatchExactly);
    // An ASSERT here returns only from this helper. Inside a `drive` the editor then stays open,
    // and when_modal rejects it.
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    editor.file_list()->setCurrentItem(found[0]);
}

TEST(ObjectDialogs, EveryKindOfObjectAndAMoviePointAreSavedReloadedAndCompiled) {
    ScratchFolder dir;
    SampleWindow w(dir);
    BuilderWindow& window = *w.f.window;
    const BuilderControls& c = window.controls();
    // "Object On" is enabled only because a panorama is selected.
    ASSERT_TRUE(c.objectOn->isEnabled());
    c.objectOn->click();

    // A picture with a long main text; the folder comes from "Browse".
    w.f.prompts.folders.push_back(w.media);
    // A first line of 30 characters plus its line break, then 3000 characters; stored with CR LF,
    // the text grows by one, to 3032.
    const std::string long_text = "The castle stands on the hill.\n" + std::string(3000, 'c');
    QPoint at = w.object_place(40);
    place_object(w, at, 0, [&](ObjectEditorDialog& editor) {
        editor.browse_button()->click();
        choose_file(editor, "castle.jpg");
        EXPECT_FALSE(editor.picture()->pixmap().isNull()) << "the chosen picture shows";
        EXPECT_EQ(editor.preview_caption()->text(), "Object");
        editor.add_name_button()->click();
        EXPECT_EQ(editor.name_box()->text(), "castle");
        QTest::keyClicks(editor.text_box(), "A castle");
        editor.main_text_box()->setPlainText(QString::fromStdString(long_text));
        // The icon chooser is a third nested modal dialog, so its handler is queued before the
        // icon button is clicked.
        when_modal<ObjectIconChooser>([](ObjectIconChooser& icons) { icons.icon_button(4)->click(); });
        editor.icon_button()->click();
    });
    const project::TourObject& castle = w.panorama(1).objects[0];
    EXPECT_EQ(castle.file, (w.media / "castle.jpg").string());
    EXPECT_EQ(castle.name, "castle");
    EXPECT_EQ(castle.text, "A castle");
    EXPECT_EQ(castle.longText.str().size(), long_text.size() + 1) << "line breaks are kept as CR LF";
    EXPECT_EQ(castle.icon, 4);
    // The stored marker sits 5 pixels right of the click: a click at x = 40 gives markerX = 45.
    EXPECT_EQ(castle.markerX, at.x() + 5);

    // A movie, previewed in the editor's own area.
    QString previewed;
    // Each search starts 80 pixels past the previous object, so the next object does not land on
    // it.
    at = w.object_place(at.x() + 80);
    place_object(w, at, 1, [&](ObjectEditorDialog& editor) {
        // The preview player is replaced, so "Play" records the file instead of playing it.
        editor.movie()->player = [&](MoviePreview&, const QString& file) { previewed = file; };
        choose_file(editor, "clip.avi");
        editor.play_button()->click();
        editor.add_name_button()->click();
    });
    EXPECT_EQ(previewed, qpath(w.media / "clip.avi"));
    EXPECT_EQ(w.panorama(1).objects[1].name, "clip");

    // A web link: "Add Html link" starts the address, the preview opens the browser.
    at = w.object_place(at.x() + 80);
    place_object(w, at, 2, [&](ObjectEditorDialog& editor) {
        editor.add_link_button()->click();
        // "Add Html link" fills the path box with the scheme only; the test clears it and types a
        // full address.
        EXPECT_EQ(editor.path_box()->text(), "http://");
        editor.path_box()->clear();
        QTest::keyClicks(editor.path_box(), "https://example.org/tour");
        editor.play_button()->click();
        QTest::keyClicks(editor.name_box(), "Our site");
    });
    ASSERT_FALSE(w.started.empty());
    // A link is opened through xdg-open with an empty folder.
    EXPECT_EQ(w.started.back(), (QStringList{"xdg-open", "https://example.org/tour", ""}));
    EXPECT_EQ(w.panorama(1).objects[2].file, "https://example.org/tour");

    // A program leading to tour 3, panorama 7, started by "Play" in its folder.
    at = w.object_place(at.x() + 80);
    place_object(w, at, 3, [&](ObjectEditorDialog& editor) {
        choose_file(editor, "viewer.exe");
        EXPECT_TRUE(editor.tour_list()->isEnabled()) << "programs use the transition";
        // The combo indexes chosen here are stored as transitionTour 3 and transitionPanorama 7.
        editor.tour_list()->setCurrentIndex(3);
        editor.panorama_list()->setCurrentIndex(7);
        editor.play_button()->click();
        QTest::keyClicks(editor.name_box(), "Next tour");
    });
    // A program is started with no arguments, in its own folder.
    EXPECT_EQ(w.started.back(), (QStringList{qpath(w.media / "viewer.exe"), qpath(w.media)}));
    EXPECT_EQ(w.panorama(1).objects[3].transitionTour, 3);
    EXPECT_EQ(w.panorama(1).objects[3].transitionPanorama, 7);

    // A movie point with "Zoom", through "Movie On".
    c.movieOn->click();
    // Checking "Movie On" unchecks "Object On", so the next preview click goes to movie points.
    EXPECT_FALSE(c.objectOn->isChecked());
    when_modal<MovieChooserDialog>([](MovieChooserDialog& chooser) {
        // "Zoom" is ticked on row 2 before its slot is chosen, so the new point carries the zoom
        // flag in p5.
        chooser.zoom_box(2)->click();
        chooser.slot_button(2)->click();
    });
    QTest::mouseClick(c.preview, Qt::LeftButton, {}, QPoint(420, 300));
    const project::MoviePoint& point = w.panorama(1).moviePoints[2];
    EXPECT_EQ(point.p5, 1);
    EXPECT_EQ(point.markerX, 420);
    // The x is scaled from the 840-pixel-wide preview to 1024: 420 * 1024 / 840 = 512.
    EXPECT_EQ(point.x, 420 * 1024 / 840);

    // Save, reload: the same project.
    w.f.prompts.files.push_back(dir / "objects.spi");
    // Both "Save" and "Open" take their file name from the prompt queue; after "New", reopening
    // the saved file must give back an equal project.
    window.action(ActionId::SaveProject)->trigger();
    const project::TourProject saved = w.f.model.project();
    window.action(ActionId::NewProject)->trigger();
    w.f.prompts.files.push_back(dir / "objects.spi");
    window.action(ActionId::OpenProject)->trigger();
    EXPECT_EQ(w.f.model.project(), saved);

    // Compile: the tour lists the objects and the movie point.
    w.f.prompts.shown.clear();
    w.f.prompts.files.push_back(dir / "Tour");
    window.action(ActionId::Compile)->trigger();
    // Exactly one message must follow the compile, and it must be the success message.
    ASSERT_EQ(w.f.prompts.shown.size(), 1u);
    EXPECT_EQ(w.f.prompts.shown[0].text, "Successful compilation");
    // The compile itself is checked in every build; only running the compiled tour needs a tour
    // player.
    if (std::string(TOURPLAYER_FILE).empty()) GTEST_SKIP() << "no tour player in this build";
    // The compiled tour's "--info" output must contain a fragment for each object, the program's
    // link and the zoomed movie point.
    const auto info = tour::testing::run_program((dir / "Tour.exe").string(), {"--info"});
    ASSERT_EQ(info.exit_code, 0) << info.err;
    for (const char* text : {"\"name\":\"castle\"", "\"name\":\"clip\"", "https://example.org/tour\"",
                             "\"linkedTour\":3", "\"linkedPanorama\":7", "\"zoom\":1"})
        EXPECT_NE(info.out.find(text), std::string::npos) << text << "\n" << info.out;
}

TEST(ObjectDialogs, TheEditorRefusesWhatItCannotStoreAndCancelLeavesTheProject) {
    ScratchFolder dir;
    // Panorama 2 already has an object in slot 0, so the editor opens filled with it.
    SampleWindow w(dir, 2);  // the gallery, with its poster in slot 0
    BuilderWindow& window = *w.f.window;
    const project::TourProject before = w.f.model.project();
    bool opened = false;
    when_modal<ObjectChooserDialog>([&](ObjectChooserDialog& chooser) {
        EXPECT_EQ(chooser.windowTitle(), "Objects");
        // Slot 9's button label shows "Object - 0".
        EXPECT_EQ(chooser.slot_button(9)->text(), "Object - 0");
        when_modal<ObjectEditorDialog>([&](ObjectEditorDialog& editor) {
            opened = true;
            EXPECT_EQ(editor.name_box()->text(), "Poster") << "the slot's object fills the boxes";
            editor.name_box()->clear();
            // The name is blanked to spaces, then the path to a space, then "Play" is pressed with
            // it, then a Flash movie is chosen. Each of these four refusals shows one message, in
            // the order listed in `expected` below.
            QTest::keyClicks(editor.name_box(), "   ");
            editor.ok_button()->click();
            editor.path_box()->clear();
            QTest::keyClicks(editor.path_box(), " ");
            editor.ok_button()->click();
            editor.play_button()->click();
            editor.browse_button()->click();
            choose_file(editor, "intro.swf");
            editor.play_button()->click();
            EXPECT_TRUE(editor.isVisible()) << "refusals keep the editor open";
            editor.cancel_button()->click();
        });
        chooser.slot_button(0)->click();
    });
    // "Objects..." and the editor's "Browse" each take a folder from this queue.
    w.f.prompts.folders.push_back(w.media);
    window.action(ActionId::AddObjects)->trigger();
    EXPECT_TRUE(opened);
    const Messages expected{
        {MessageIcon::Warning, "Please add object a name.", "Warning"},
        {MessageIcon::Warning, "Choose the name of a file in a list of objects.", "Warning"},
        {MessageIcon::Warning, "Choose the name of a file in a list of objects.", "Warning"},
        {MessageIcon::Error, "Please install ShockwaveFlash player", "FLASH MX Error"}};
    EXPECT_EQ(w.f.prompts.shown, expected);
    // Cancel after all the refusals must leave the whole project equal to the copy taken before.
    EXPECT_EQ(w.f.model.project(), before) << "Cancel stores nothing";

    // "Objects..." with no panorama selected: the warning, no chooser.
    window.action(ActionId::NewProject)->trigger();
    ASSERT_EQ(w.f.model.project().panoramaCount(), 0);
    w.f.prompts.shown.clear();
    window.action(ActionId::AddObjects)->trigger();
    EXPECT_EQ(w.f.prompts.shown,
              (Messages{{MessageIcon::Warning, "Please choose any panorama in project list.", "Warning"}}));
}

TEST(ObjectDialogs, ChooserButtonsClearObjectsAndMoviePoints) {
    ScratchFolder dir;
    SampleWindow w(dir, 2);
    BuilderWindow& window = *w.f.window;
    ASSERT_FALSE(w.panorama(2).objects[0].empty()) << "the sample's poster";

    // "Del" clears the object and closes the chooser without an editor.
    when_modal<ObjectChooserDialog>([](ObjectChooserDialog& chooser) {
        // Slot 9's button and its "Del" button must share a top edge, with "Del" to the right.
        const QRect row9 = chooser.slot_button(9)->geometry();
        const QRect del9 = chooser.delete_button(9)->geometry();
        EXPECT_EQ(row9.top(), del9.top()) << "a row's buttons stand side by side";
        EXPECT_LT(row9.right(), del9.left());
        EXPECT_EQ(chooser.palette().color(QPalette::Window), QColor(0x55, 0x55, 0x55));
        chooser.delete_button(0)->click();
    });
    window.action(ActionId::AddObjects)->trigger();
    // "Del" replaces the object with the cleared object of slot 0.
    EXPECT_EQ(w.panorama(2).objects[0], project::TourObject::cleared(0));

    // "Zoom" and "Del" act on one point at once, "Reset Movies" on all;
    // "Ok" returns no slot.
    project::PanoramaItem& gallery = w.f.model.edit_project().panorama(2);
    // The first three movie points are filled directly through the model, so "Del" and "Reset
    // Movies" have something to clear.
    for (int k = 0; k < 3; ++k) gallery.moviePoints[static_cast<std::size_t>(k)] = {100 + k, 50, 300 + k, 400, 0};
    window.controls().movieOn->click();
    std::vector<project::MoviePoint> after_zoom, after_del;
    when_modal<MovieChooserDialog>([&](MovieChooserDialog& chooser) {
        EXPECT_EQ(chooser.windowTitle(), "Movie Points");
        chooser.zoom_box(1)->click();
        // Snapshots are copied while the chooser is open, because "Reset Movies" later clears
        // every point.
        after_zoom.assign(w.panorama(2).moviePoints.begin(), w.panorama(2).moviePoints.end());
        chooser.delete_button(1)->click();
        EXPECT_FALSE(chooser.zoom_box(1)->isChecked());
        after_del.assign(w.panorama(2).moviePoints.begin(), w.panorama(2).moviePoints.end());
        chooser.reset_button()->click();
        // "Ok" closes the chooser without choosing a slot, so the preview click that opened it
        // adds no point.
        chooser.ok_button()->click();
    });
    // Read before the click below opens the chooser, so this is point 0 as filled above.
    const project::MoviePoint before_reset = gallery.moviePoints[0];
    QTest::mouseClick(window.controls().preview, Qt::LeftButton, {}, QPoint(600, 200));
    // The panorama holds ten movie points.
    ASSERT_EQ(after_zoom.size(), 10u);
    EXPECT_EQ(after_zoom[1].p5, 1);
    EXPECT_EQ(after_del[1], project::MoviePoint{});
    EXPECT_EQ(after_del[0], before_reset) << "Del clears its own row only";
    // After "Reset Movies", every point is empty, and the closing "Ok" added none.
    for (const project::MoviePoint& p : w.panorama(2).moviePoints) EXPECT_EQ(p, project::MoviePoint{});
}

TEST(ObjectDialogs, PanoramaMovieDialogSetsClearsAndPreviewsTheMovie) {
    ScratchFolder dir;
    SampleWindow w(dir, 3);
    BuilderWindow& window = *w.f.window;
    write_text(w.media / "walk.mp4", "x");
    // The dialog lists the movies of this folder: of the six files in it, only clip.avi and
    // walk.mp4 are listed.
    w.f.model.set_browse_folder(w.media);

    QString previewed;
    when_modal<PanoramaMovieDialog>([&](PanoramaMovieDialog& dialog) {
        dialog.movie()->player = [&](MoviePreview&, const QString& file) { previewed = file; };
        // Pressed with no row selected, "Preview" shows the one error checked after the dialog.
        dialog.preview_button()->click();  // nothing selected
        ASSERT_EQ(dialog.file_list()->count(), 2);
        EXPECT_EQ(dialog.file_list()->item(0)->text(), "clip.avi") << ".avi before .mp4";
        // Row 1 is walk.mp4, since clip.avi sorts first.
        dialog.file_list()->setCurrentRow(1);
        dialog.preview_button()->click();
        dialog.ok_button()->click();
    });
    window.action(ActionId::AddMultimedia)->trigger();
    EXPECT_EQ(previewed, qpath(w.media / "walk.mp4"));
    // "Ok" stores the selected file as the panorama's movie.
    EXPECT_EQ(w.panorama(3).videoFile, (w.media / "walk.mp4").string());
    EXPECT_EQ(w.f.prompts.shown, (Messages{{MessageIcon::Error, "Preview movie file is not selected", "Error"}}));

    when_modal<PanoramaMovieDialog>([](PanoramaMovieDialog& dialog) {
        // When reopened, the dialog shows the stored movie, and "Clear" removes it.
        EXPECT_TRUE(dialog.current_movie()->text().contains("walk.mp4"));
        dialog.clear_button()->click();
    });
    window.action(ActionId::AddMultimedia)->trigger();
    EXPECT_EQ(w.panorama(3).videoFile, "");

    // Without a selected panorama: the warning, no dialog.
    w.f.prompts.saveAnswers.push_back(SaveAnswer::Discard);
    window.action(ActionId::NewProject)->trigger();
    ASSERT_EQ(w.f.model.project().panoramaCount(), 0);
    w.f.prompts.shown.clear();
    window.action(ActionId::AddMultimedia)->trigger();
    EXPECT_EQ(w.f.prompts.shown, (Messages{{MessageIcon::Warning,
                                            "Choose a panorama from the project listbox\r\n"
                                            "Panoramas must be added in the project.",
                                            "Warning"}}));
}

TEST(ObjectDialogs, TitleWindowStoresTheSixTextsAndNewEmptiesTheBoxes) {
    ScratchFolder dir;
    SampleWindow w(dir);
    BuilderWindow& window = *w.f.window;
    when_modal<TitleInfoDialog>([](TitleInfoDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Virtual Reality");
        // "New" empties all six boxes, even the ones already filled from the sample.
        dialog.new_button()->click();
        for (int k = 0; k < 6; ++k) EXPECT_TRUE(dialog.box(static_cast<TitleField>(k))->text().isEmpty());
        QTest::keyClicks(dialog.box(TitleField::Title), "The house on the hill");
        // Surrounding spaces typed here are trimmed when the text is stored.
        QTest::keyClicks(dialog.box(TitleField::Company), " Hill Tours ");
        QTest::keyClicks(dialog.box(TitleField::WebPage), "https://hill.example");
        dialog.ok_button()->click();
    });
    window.action(ActionId::TitleWindow)->trigger();
    const project::TitleInfo& info = w.f.model.project().titleInfo;
    EXPECT_EQ(info.title, "The house on the hill");
    EXPECT_EQ(info.company, "Hill Tours") << "trimmed";
    EXPECT_EQ(info.webPage, "https://hill.example");
    EXPECT_EQ(info.designer, "");
    // Storing the title texts marks the project as modified.
    EXPECT_TRUE(w.f.model.modified());

    // "Cancel" keeps what was stored.
    when_modal<TitleInfoDialog>([](TitleInfoDialog& dialog) {
        // The dialog reopens with the stored, trimmed text; the e-mail typed before "Cancel" is
        // not stored.
        EXPECT_EQ(dialog.box(TitleField::Company)->text(), "Hill Tours");
        QTest::keyClicks(dialog.box(TitleField::Email), "a@b.c");
        dialog.cancel_button()->click();
    });
    window.action(ActionId::TitleWindow)->trigger();
    EXPECT_EQ(w.f.model.project().titleInfo.email, "");
}

// A click on a file of the sound folder list previews it through the
// window's media control.
TEST(ObjectDialogs, ASoundOfTheFolderListPreviewsThroughTheMediaControl) {
    ScratchFolder dir;
    SampleWindow w(dir);
    BuilderWindow& window = *w.f.window;
    platform::RecordingMedia media;
    // The window now sends its media commands to this recorder, which keeps each command as a
    // string.
    window.set_media(&media);
    w.f.prompts.folders.push_back(dir / "sample" / "BGSOUND");
    window.controls().soundFolderButton->click();
    const auto found = window.controls().soundList->findItems(QStringLiteral("music.mp3"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // The volume is set directly in the project and shows up in the "setaudio" command.
    w.f.model.edit_project().volume = 600;
    // The click signal is emitted directly, so no row has to be located on screen.
    emit window.controls().soundList->itemClicked(found[0]);
    const std::string file = (dir / "sample" / "BGSOUND" / "music.mp3").string();
    // A preview first stops and closes every sound, then opens the file under the alias MP3, sets
    // its volume and plays it.
    EXPECT_EQ(media.commands, (std::vector<std::string>{"Stop  All", "Close All",
                                                        "Open \"" + file + "\" Type Mpegvideo Alias MP3",
                                                        "setaudio MP3 volume to 600", "play MP3"}));
    // "Stop" stops every sound (in the program through the same media
    // control: "Stop  All", "Close All").
    const int stops = w.f.sounds.stops;
    // "Stop" adds exactly one stop to the fixture's interface-sounds counter.
    window.action(ActionId::StopSound)->trigger();
    EXPECT_EQ(w.f.sounds.stops, stops + 1);
}

}  // namespace
}  // namespace tour::builder
