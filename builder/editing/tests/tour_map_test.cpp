/*
 * Tests the tour map. map_click_point turns a click into a stored map point. TourMapEditor places
 * the panoramas on the map picture one after another. TourMapPicker lists JPEG files, loads one as
 * a candidate and sets it as the project's map on process(). remove_map clears the map. The points
 * live in each panorama's mapPoint in the project, so they outlast the editor and are written on
 * save. editor_on follows the dialog's order: choose, then process, then an editor on the picker's
 * candidate.
 */
#include "builder/editing/tour_map.h"

#include <gtest/gtest.h>

#include "builder/editing/texts.h"
#include "editing_fixture.h"

namespace tour::builder {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// A model with `count` panoramas /t/p1.jpg .. (the map editor needs no
// panorama files) and two map pictures in the scratch folder.
struct MapFixture : ModelFixture {
    MapFixture(const ScratchFolder& dir, int count) : ModelFixture(dir.path()) {
        for (int n = 1; n <= count; ++n) model.edit_project().add_panorama(numbered("/t/p", n, ".jpg"));
        write_picture(dir / "plan.jpg", 400, 300);
        write_picture(dir / "site.jpg", 640, 480);
        // 99 pixels wide, so the picker refuses it, while the 400-pixel plan is accepted.
        write_picture(dir / "small.jpg", 99, 300);
        model.set_browse_folder(dir.path());
        model.set_sounds_muted(false);
    }
    // The map editor on the picture `name`, chosen in the "Tour Map" dialog.
    TourMapEditor editor_on(const char* name) {
        TourMapPicker picker(model);
        // The picture has to load, and process() has to return no refusal, before the candidate
        // can open an editor.
        EXPECT_EQ(picker.choose(name), MapLoad::Loaded);
        EXPECT_EQ(picker.process(), std::nullopt);
        return TourMapEditor(model, picker.candidate());
    }
    MapPosition point(int n) const { return model.project().panorama(n).mapPoint.position(); }
};

// The stored point is click + scroll - (7, 6); for example, (50, 40) scrolled by (100, 0) gives
// (143, 34). Click plus scroll must be at most width - 10 and height - 10, which is 390 and 290 on
// a 400x300 map. Both results must be at least 1.
TEST(MapClick, StoresThePointUpAndLeftOfTheClickedMapPixel) {
    struct Case {
        MapPosition click, scroll;
        std::optional<MapPosition> stored;
    };
    const Case cases[] = {
        {{50, 40}, {0, 0}, MapPosition{43, 34}},
        {{50, 40}, {100, 0}, MapPosition{143, 34}},   // scrolled across
        {{50, 40}, {0, 200}, MapPosition{43, 234}},   // scrolled down
        {{395, 40}, {0, 0}, std::nullopt},            // 5 pixels from the right edge
        {{390, 290}, {0, 0}, MapPosition{383, 284}},  // the last pixels that count
        {{391, 40}, {0, 0}, std::nullopt},
        {{50, 291}, {0, 0}, std::nullopt},
        {{295, 40}, {100, 0}, std::nullopt},  // scrolled: still 5 pixels from the edge
        {{0, 40}, {0, 0}, std::nullopt},      // off the map
        {{-3, 40}, {0, 0}, std::nullopt},
        // Points at 0 or less would vanish in the player: refused.
        {{7, 40}, {0, 0}, std::nullopt},
        {{1, 40}, {0, 0}, std::nullopt},
        {{8, 40}, {0, 0}, MapPosition{1, 34}},
        {{50, 6}, {0, 0}, std::nullopt},
        {{50, 7}, {0, 0}, MapPosition{43, 1}},
        {{3, 40}, {5, 0}, MapPosition{1, 34}},  // the scroll counts towards the offset
    };
    // Every case uses a 400x300 picture.
    for (const Case& c : cases)
        EXPECT_EQ(map_click_point(400, 300, c.click, c.scroll), c.stored)
            << c.click.x << "," << c.click.y << " scrolled " << c.scroll.x << "," << c.scroll.y;
    // A point beyond what the player reads back as positive is refused.
    EXPECT_EQ(map_click_point(40000, 300, {32774, 40}, {0, 0}), (MapPosition{32767, 34}));
    EXPECT_EQ(map_click_point(40000, 300, {32775, 40}, {0, 0}), std::nullopt);
}

TEST(TourMapEditor, ClicksPlaceThePanoramasInTurnAndWrapToTheFirst) {
    ScratchFolder dir;
    MapFixture f(dir, 3);
    TourMapEditor editor = f.editor_on("plan.jpg");
    f.sounds.played.clear();
    // An accepted click returns the number of the panorama it placed. A refused one returns
    // nullopt and does not move the turn on.
    EXPECT_EQ(editor.click({20, 30}, {0, 0}), 1);
    EXPECT_EQ(editor.click({40, 30}, {0, 0}), 2);
    EXPECT_EQ(editor.click({395, 30}, {0, 0}), std::nullopt) << "a refused click places nobody";
    EXPECT_EQ(editor.click({60, 30}, {0, 0}), 3);
    EXPECT_EQ(editor.click({80, 50}, {0, 0}), 1);
    EXPECT_EQ(editor.current(), 1);
    // (80, 50) - (7, 6) = (73, 44), which overwrites panorama 1's first point.
    EXPECT_EQ(f.point(1), (MapPosition{73, 44}));
    EXPECT_EQ(f.point(2), (MapPosition{33, 24}));
    EXPECT_EQ(f.point(3), (MapPosition{53, 24}));
    // Four Mouse cues for the four accepted clicks; the refused click plays none.
    EXPECT_EQ(f.sounds.played, std::vector<Cue>(4, Cue::Mouse));
    EXPECT_EQ(editor.marker(2), (MapPosition{33, 24}));

    // Choosing panorama 3 in the list: the next click places 3, then 1.
    editor.select(3);
    EXPECT_EQ(editor.click({100, 100}, {0, 0}), 3);
    EXPECT_EQ(editor.click({120, 100}, {0, 0}), 1);
    EXPECT_EQ(f.point(3), (MapPosition{93, 94}));
    EXPECT_TRUE(f.model.modified());
}

TEST(TourMapEditor, ClearHotSpotsHidesEveryMarkerAndStartsAgainAtTheFirst) {
    ScratchFolder dir;
    MapFixture f(dir, 3);
    TourMapEditor editor = f.editor_on("plan.jpg");
    editor.click({20, 30}, {0, 0});
    editor.click({40, 30}, {0, 0});
    // Clearing zeroes every mapPoint, plays Delete and sets current to 0, so the next click places
    // panorama 1.
    editor.clear_points();
    EXPECT_EQ(f.sounds.played.back(), Cue::Delete);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(f.model.project().panorama(n).mapPoint.value, 0u);
        EXPECT_EQ(editor.marker(n), std::nullopt);
    }
    EXPECT_EQ(editor.current(), 0);
    EXPECT_EQ(editor.click({20, 30}, {0, 0}), 1);
    editor.confirm();
    EXPECT_EQ(f.sounds.played.back(), Cue::Ok);
}

TEST(TourMapEditor, MarkersShowWherePlayerDrawsPoints) {
    ScratchFolder dir;
    MapFixture f(dir, 4);
    project::TourProject& p = f.model.edit_project();
    // MapPoint::at takes raw x and y. (0, 0) means no point, a coordinate that reads as negative
    // is not drawn, and a single zero coordinate is still drawn.
    p.panorama(1).mapPoint = project::MapPoint::at(0, 40);    // drawn at the left edge
    p.panorama(2).mapPoint = project::MapPoint::at(0, 0);     // no point
    p.panorama(3).mapPoint = project::MapPoint::at(65535, 9);  // x reads as -1: not drawn
    p.panorama(4).mapPoint = project::MapPoint::at(12, 0);
    // An editor with an empty candidate still reads its markers from the project but refuses every
    // click.
    TourMapEditor editor(f.model, {});
    EXPECT_EQ(editor.marker(1), (MapPosition{0, 40}));
    EXPECT_EQ(editor.marker(2), std::nullopt);
    EXPECT_EQ(editor.marker(3), std::nullopt);
    EXPECT_EQ(editor.marker(4), (MapPosition{12, 0}));
    // The project has only four panoramas, so 5 has no marker.
    EXPECT_EQ(editor.marker(5), std::nullopt);
    EXPECT_EQ(editor.click({50, 50}, {0, 0}), std::nullopt) << "no picture, no points";
}

TEST(TourMapEditor, TheTitleFollowsTheMouse) {
    EXPECT_EQ(TourMapEditor::hover_title({120, 45}), "Tour Map:  Screen xPos = 120 yPos = 45");
}

TEST(TourMapPicker, ListsJpegFilesAndTitlesTheChosenPicture) {
    ScratchFolder dir;
    MapFixture f(dir, 1);
    write_text(dir / "notes.txt", "x");
    TourMapPicker picker(f.model);
    // Only .jpg files are listed, sorted by name; the title gains the size once a picture loads.
    EXPECT_EQ(picker.files(), (std::vector<std::string>{"plan.jpg", "site.jpg", "small.jpg"}));
    EXPECT_EQ(picker.title(), "Tour Map");

    EXPECT_EQ(picker.choose("site.jpg"), MapLoad::Loaded);
    EXPECT_EQ(picker.title(), "Tour Map 640x480 pixels");
    EXPECT_EQ(picker.label(), "");

    // A refused picture resets the title and the candidate, and process() then answers kChooseMap
    // instead of setting a map.
    EXPECT_EQ(picker.choose("small.jpg"), MapLoad::BadPicture);
    EXPECT_EQ(picker.title(), "Tour Map");
    EXPECT_EQ(picker.label(), "Bad format (or size) of the image");
    EXPECT_FALSE(picker.candidate().loaded());
    EXPECT_EQ(picker.process()->text, texts::kChooseMap) << "no map is set from a refused picture";
    EXPECT_TRUE(f.model.project().mapImageFile.empty());

    // A file of other bytes, and one too short to be a tour's map.
    write_text(dir / "text.jpg", std::string(5000, 'x'));
    // A file with a .jpg ending but no picture inside is BadPicture. A file that does not exist is
    // Missing.
    EXPECT_EQ(picker.choose("text.jpg"), MapLoad::BadPicture);
    EXPECT_EQ(picker.choose("gone.jpg"), MapLoad::Missing);

    // "Browse" lists another folder and keeps it for the next time.
    fs::create_directories(dir / "maps");
    write_picture(dir / "maps" / "floor.jpg", 200, 150);
    // browse relists the files and keeps the folder as the model's browse folder, the one the
    // object editor also uses.
    picker.browse(dir / "maps");
    EXPECT_EQ(picker.files(), std::vector<std::string>{"floor.jpg"});
    EXPECT_EQ(f.model.browse_folder(), dir / "maps");
}

TEST(TourMapPicker, ProcessIsRefusedWithoutPanoramas) {
    ScratchFolder dir;
    MapFixture f(dir, 0);
    TourMapPicker picker(f.model);
    ASSERT_EQ(picker.choose("plan.jpg"), MapLoad::Loaded);
    const std::optional<Message> refusal = picker.process();
    ASSERT_TRUE(refusal);
    // With no panoramas, process() refuses with an Error and the map stays unset.
    EXPECT_EQ(*refusal, (Message{MessageIcon::Error, "Don't selected panoramic files for project", "Error"}));
    EXPECT_TRUE(f.model.project().mapImageFile.empty());
}

TEST(TourMapPicker, TheSameMapKeepsThePointsAnotherClearsThem) {
    ScratchFolder dir;
    MapFixture f(dir, 2);
    {
        // The editor lives in a block: its clicks are written to the project as they happen and
        // are checked after it is gone.
        TourMapEditor editor = f.editor_on("plan.jpg");
        editor.click({20, 30}, {0, 0});
        editor.click({40, 30}, {0, 0});
    }
    EXPECT_EQ(f.model.project().mapImageFile.str(), (dir / "plan.jpg").string());

    // The picker opens on the project's map: "Process" alone keeps everything.
    TourMapPicker again(f.model);
    // The picker starts with the project's own map as its candidate.
    EXPECT_EQ(again.candidate().file, dir / "plan.jpg");
    EXPECT_EQ(again.title(), "Tour Map 400x300 pixels");
    EXPECT_EQ(again.process(), std::nullopt);
    // Choosing the same file keeps the points: the first click (20, 30) is still at (13, 24).
    f.editor_on("plan.jpg");
    EXPECT_EQ(f.point(1), (MapPosition{13, 24}));
    EXPECT_EQ(f.point(2), (MapPosition{33, 24}));

    // Another file replaces the map and zeroes every point.
    f.editor_on("site.jpg");
    EXPECT_EQ(f.model.project().mapImageFile.str(), (dir / "site.jpg").string());
    EXPECT_EQ(f.model.project().panorama(1).mapPoint.value, 0u);
    EXPECT_EQ(f.model.project().panorama(2).mapPoint.value, 0u);
}

TEST(TourMapPicker, AProjectOpenedWithItsMapKeepsItsPointsAndSavesThem) {
    ScratchFolder dir;
    fs::create_directories(dir / "QLF");
    // Real 1024x512 panorama files, so the project can be saved with local paths.
    for (int n = 1; n <= 2; ++n) write_picture(dir / "QLF" / numbered("p", n, ".jpg"), 1024, 512);
    fs::create_directories(dir / "MAP");
    write_picture(dir / "MAP" / "plan.jpg", 400, 300);
    const fs::path file = dir / "tour.SPI";
    {
        MapFixture f(dir, 0);
        for (int n = 1; n <= 2; ++n) f.model.edit_project().add_panorama((dir / "QLF" / numbered("p", n, ".jpg")).string());
        f.model.set_browse_folder(dir / "MAP");
        TourMapEditor editor = f.editor_on("plan.jpg");
        editor.click({120, 80}, {0, 0});
        editor.click({300, 200}, {0, 0});
        ASSERT_TRUE(f.model.save(file, project::PathMode::Local).empty());
    }
    // Another run of the builder, in which another project had another map
    // first: the saved points come back, and choosing the project's own map
    // keeps them (only a change of this project's map clears its points).
    MapFixture g(dir, 1);
    // g's model takes site.jpg as its map before the saved project is opened.
    g.editor_on("site.jpg");
    ASSERT_TRUE(g.model.open(file).empty());
    // (120, 80) - (7, 6) = (113, 74).
    EXPECT_EQ(g.point(1), (MapPosition{113, 74}));
    EXPECT_EQ(g.point(2), (MapPosition{293, 194}));
    TourMapPicker picker(g.model);
    // The picker opens in the folder of the reopened project's map.
    EXPECT_EQ(picker.folder(), dir / "MAP");
    ASSERT_EQ(picker.choose("plan.jpg"), MapLoad::Loaded);
    EXPECT_EQ(picker.process(), std::nullopt);
    EXPECT_EQ(g.point(2), (MapPosition{293, 194}));
}

TEST(RemoveMap, ClearsTheMapFileAndEveryPoint) {
    ScratchFolder dir;
    MapFixture f(dir, 2);
    TourMapEditor editor = f.editor_on("plan.jpg");
    editor.click({20, 30}, {0, 0});
    editor.click({40, 30}, {0, 0});
    f.sounds.played.clear();
    // remove_map plays one Mouse cue.
    remove_map(f.model);
    EXPECT_TRUE(f.model.project().mapImageFile.empty());
    EXPECT_EQ(f.model.project().panorama(1).mapPoint.value, 0u);
    EXPECT_EQ(f.model.project().panorama(2).mapPoint.value, 0u);
    EXPECT_EQ(f.sounds.played, std::vector<Cue>{Cue::Mouse});
}

}  // namespace
}  // namespace tour::builder
