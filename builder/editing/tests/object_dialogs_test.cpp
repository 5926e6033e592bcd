// The slot choosers, the panorama movie dialog and the title information
// dialog, without their windows.
#include <gtest/gtest.h>

#include "builder/editing/panorama_movie.h"
#include "builder/editing/slot_choosers.h"
#include "builder/editing/title_info_editor.h"
#include "editing_fixture.h"

namespace tour::builder {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Three panoramas; panorama 2 is selected.
struct ChooserFixture : ModelFixture {
    // With sounds unmuted, cues reach RecordingSounds and the tests can check them.
    explicit ChooserFixture(const fs::path& folder) : ModelFixture(folder) {
        for (int n = 1; n <= 3; ++n) model.edit_project().add_panorama(numbered("/t/p", n, ".jpg"));
        model.select_panorama(2);
        model.set_sounds_muted(false);
    }
    // Gives writable access to panorama n, so a test can set up stored data directly.
    project::PanoramaItem& row(int n) { return model.edit_project().panorama(n); }
};

// Horizontal units scale by 6 / 4 = 1.5 pixels and vertical units by 13 / 8 = 1.625. Each edge is
// converted on its own, so a width is the difference of two converted edges: Delete runs from 63
// to 113, a width of 50.
TEST(DialogUnits, BecomePixelsEdgeByEdgeAsTheFontScalesThem) {
    const DialogUnits font{6, 13};  // a quarter of 6 across, an eighth of 13 down
    EXPECT_EQ(font.to_pixels(object_chooser::kSlot).x, 2);  // 1.5 rounds up
    const DialogRect slot = font.to_pixels(object_chooser::kSlot);
    const DialogRect del = font.to_pixels(object_chooser::kDelete);
    EXPECT_EQ(slot.width, 60);
    EXPECT_EQ(slot.y, 2);
    EXPECT_EQ(slot.height, 16);
    EXPECT_EQ(del.x, 63);
    EXPECT_EQ(del.right(), 113);
    const DialogRect row9 = font.to_pixels(in_row(movie_chooser::kSlot, 9));
    EXPECT_EQ(row9.y, 148);  // 91 * 13 / 8 = 147.9
    EXPECT_EQ(font.to_pixels(movie_chooser::kClient).width, 150);
    EXPECT_EQ(font.to_pixels(movie_chooser::kClient).height, 190);
}

TEST(ObjectChooser, CaptionsCountFromOneToZeroAndDelClearsTheSlotOfTheSelectedPanorama) {
    ScratchFolder dir;
    ChooserFixture f(dir.path());
    // Clearing drops any cues recorded before the chooser opens, so only its own opening cue is
    // left.
    f.sounds.played.clear();
    ObjectChooser chooser(f.model);
    EXPECT_EQ(f.sounds.played, std::vector<Cue>{Cue::Tick2}) << "opening plays the chooser's sound";
    EXPECT_EQ(ObjectChooser::slot_caption(0), "Object - 1");
    EXPECT_EQ(ObjectChooser::slot_caption(8), "Object - 9");
    EXPECT_EQ(ObjectChooser::slot_caption(9), "Object - 0");

    auto& object = f.row(2).objects[4];
    object.file.set("/o/castle.jpg");
    object.name.set("Castle");
    object.text.set("tip");
    object.longText.set("long");
    object.icon = 7;
    object.transitionTour = 2;
    object.transitionPanorama = 5;
    object.markerX = 400;
    object.markerY = 200;
    object.x = 900;
    object.y = 450;
    f.row(1).objects[4].name.set("Other panorama");
    // delete_object resets only the selected panorama's object to TourObject::cleared(4). That
    // value is not all zero: its marker sits at 49, 1.
    chooser.delete_object(4);
    EXPECT_EQ(f.model.project().panorama(2).objects[4], project::TourObject::cleared(4));
    EXPECT_EQ(f.model.project().panorama(2).objects[4].markerX, 49);
    EXPECT_EQ(f.model.project().panorama(2).objects[4].markerY, 1);
    EXPECT_EQ(f.model.project().panorama(1).objects[4].name, "Other panorama");

    f.model.select_panorama(0);
    f.row(1).objects[0].name.set("Kept");
    chooser.delete_object(0);
    EXPECT_EQ(f.model.project().panorama(1).objects[0].name, "Kept") << "no panorama selected: nothing changes";
}

TEST(MovieChooser, ZoomDelAndResetActOnTheSelectedPanoramasPoints) {
    ScratchFolder dir;
    ChooserFixture f(dir.path());
    MovieChooser chooser(f.model);
    // Unlike object captions, point captions count from 0.
    EXPECT_EQ(MovieChooser::slot_caption(0), "Point - 0");
    EXPECT_EQ(MovieChooser::slot_caption(9), "Point - 9");
    // Each point k is filled so that its fields differ. The field read as x is the third, so point
    // 6 holds 90 * 6 + 20 = 560 there; that value is checked after point 5 is deleted.
    for (int k = 0; k < 10; ++k) f.row(2).moviePoints[std::size_t(k)] = {10 * k + 5, 100, 90 * k + 20, 300, 0};
    f.row(1).moviePoints[3] = {1, 2, 3, 4, 1};

    EXPECT_FALSE(chooser.zoom(3));
    // Zoom is the p5 field set to 1 or 0, and setting it marks the project modified.
    chooser.set_zoom(3, true);
    EXPECT_EQ(f.model.project().panorama(2).moviePoints[3].p5, 1);
    EXPECT_TRUE(chooser.zoom(3));
    EXPECT_TRUE(f.model.modified());
    chooser.set_zoom(3, false);
    EXPECT_EQ(f.model.project().panorama(2).moviePoints[3].p5, 0);

    chooser.set_zoom(5, true);
    chooser.delete_point(5);
    EXPECT_EQ(f.model.project().panorama(2).moviePoints[5], project::MoviePoint{});
    EXPECT_FALSE(chooser.zoom(5));
    EXPECT_EQ(f.model.project().panorama(2).moviePoints[6].x, 560) << "the other points stay";

    chooser.reset_points();
    for (const auto& point : f.model.project().panorama(2).moviePoints) EXPECT_EQ(point, project::MoviePoint{});
    EXPECT_EQ(f.model.project().panorama(1).moviePoints[3].p5, 1) << "other panoramas keep theirs";

    // With no panorama selected, set_zoom and reset_points change nothing and zoom reports false.
    f.model.select_panorama(0);
    chooser.set_zoom(0, true);
    chooser.reset_points();
    EXPECT_FALSE(chooser.zoom(3));
    EXPECT_EQ(f.model.project().panorama(1).moviePoints[3].p5, 1);
}

TEST(PanoramaMovieEditor, NeedsASelectedPanorama) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    Messages out;
    // Without a selected panorama, open returns nothing and reports one warning whose text breaks
    // its line with "\r\n".
    EXPECT_FALSE(PanoramaMovieEditor::open(f.model, out));
    EXPECT_EQ(out, (Messages{{MessageIcon::Warning,
                              "Choose a panorama from the project listbox\r\nPanoramas must be added in the project.",
                              "Warning"}}));
}

TEST(PanoramaMovieEditor, OkSetsTheSelectedMovieAndClearEmptiesIt) {
    ScratchFolder dir;
    ChooserFixture f(dir.path());
    // write_text creates the AVI folder; castle.jpg is the file the list must leave out.
    for (const char* name : {"walk.mp4", "intro.avi", "castle.jpg"}) write_text(dir / "AVI" / name, "x");
    f.model.set_browse_folder(dir / "AVI");
    Messages out;
    auto editor = PanoramaMovieEditor::open(f.model, out);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(editor->panorama(), 2);
    // Only the movie files are listed, sorted by name, so select(1) below picks walk.mp4.
    EXPECT_EQ(editor->files(), (std::vector<std::string>{"intro.avi", "walk.mp4"}));

    // Nothing selected: "Preview" refuses, "Ok" changes nothing.
    EXPECT_FALSE(editor->preview(out));
    EXPECT_EQ(out, (Messages{{MessageIcon::Error, "Preview movie file is not selected", "Error"}}));
    EXPECT_TRUE(editor->ok().empty());
    EXPECT_TRUE(editor->current().empty());

    editor->select(1);
    out.clear();
    // Previewing stops all sounds exactly once, checked through the stop counter.
    const int stops = f.sounds.stops;
    EXPECT_EQ(editor->preview(out), dir / "AVI" / "walk.mp4");
    EXPECT_EQ(f.sounds.stops, stops + 1);
    f.sounds.played.clear();
    EXPECT_TRUE(editor->ok().empty());
    // ok stores the chosen file's full path, not the bare name shown by files().
    EXPECT_EQ(f.model.project().panorama(2).videoFile, (dir / "AVI" / "walk.mp4").string());
    EXPECT_EQ(editor->current(), (dir / "AVI" / "walk.mp4").string());
    EXPECT_EQ(f.sounds.played, std::vector<Cue>{Cue::Ok});

    // clear empties the stored movie at once, without ok.
    editor->clear();
    EXPECT_TRUE(f.model.project().panorama(2).videoFile.empty());
    editor->cancel();
    EXPECT_EQ(f.sounds.played.back(), Cue::Cancel);
}

TEST(TitleInfoEditor, ShowsTheTextsNewEmptiesTheBoxesOkStoresThemTrimmed) {
    ScratchFolder dir;
    ModelFixture f(dir.path());
    f.model.edit_project().titleInfo.company.set("Acme Tours");
    TitleInfoEditor editor(f.model);
    // The boxes start from the project's stored title texts.
    EXPECT_EQ(editor.box(TitleField::Company), "Acme Tours");
    EXPECT_EQ(title_field_info(TitleField::WebPage).label, " web page");
    EXPECT_EQ(title_field_info(TitleField::Title).width, 200u);
    EXPECT_EQ(title_field_info(TitleField::Email).width, 100u);

    // clear_boxes empties only the boxes. The project keeps its texts until ok, which then also
    // stores the emptied Company.
    editor.clear_boxes();
    EXPECT_EQ(editor.box(TitleField::Company), "");
    editor.set_box(TitleField::Title, "  Old town  ");
    editor.set_box(TitleField::WebPage, "https://acme.example/");
    // ok trims spaces and cuts Requirements to 200 characters, so 250 r's are stored as 200.
    editor.set_box(TitleField::Requirements, std::string(250, 'r'));
    EXPECT_TRUE(editor.ok().empty());
    const project::TitleInfo& info = f.model.project().titleInfo;
    EXPECT_EQ(info.title, "Old town");
    EXPECT_EQ(info.company, "");
    EXPECT_EQ(info.webPage, "https://acme.example/");
    EXPECT_EQ(info.requirements, std::string(200, 'r'));

    // A "|" cannot be kept by the project file: nothing is stored.
    const project::TitleInfo before = info;
    // The check is all or nothing: the valid new Title is refused along with the Designer box, and
    // ok returns one message.
    editor.set_box(TitleField::Designer, "A | B");
    editor.set_box(TitleField::Title, "New title");
    ASSERT_EQ(editor.ok().size(), 1u);
    EXPECT_EQ(f.model.project().titleInfo, before);
}

}  // namespace
}  // namespace tour::builder
