/*
 * Tests HotSpotEditor against a BuilderModel whose panoramas are only paths, /t/p1.jpg onward.
 * EditorFixture opens every editor on a click at column 700, row 300 of a 2000 x 1000 picture.
 * Each test drives the editor through its setters and then add, remove or clear_all. It then reads
 * the stored hot spot back through model.project().
 */
#include "builder/editing/hot_spot_editor.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"

namespace tour::builder {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// A model with `count` panoramas /t/p1.jpg .. /t/pN.jpg (no files needed:
// the editor works on the project only).
struct EditorFixture : ModelFixture {
    explicit EditorFixture(const fs::path& folder, int count) : ModelFixture(folder) {
        for (int n = 1; n <= count; ++n) model.edit_project().add_panorama(numbered("/t/p", n, ".jpg"));
    }
    // An editor on panorama n, clicked at column 700, row 300 of a 2000 x 1000 picture.
    HotSpotEditor open(int n) { return HotSpotEditor(model, {n, {700, 300}, 2000, 1000}); }
};

// The list skips the edited panorama and formats each entry as "[NNN] - file". The first choice is
// the panorama just before the edited one: for p3 of four that is index 1, panorama 2. p1 has none
// before it, so the list starts at its first entry, which is also panorama 2.
TEST(HotSpotEditor, TheTargetListHoldsEveryOtherPanoramaAndStartsBeforeTheEditedOne) {
    ScratchFolder dir;
    EditorFixture two(dir.path(), 2);
    HotSpotEditor first = two.open(1);
    EXPECT_EQ(first.targets(), std::vector<std::string>{"[002] - p2.jpg"});
    EXPECT_EQ(first.target_index(), 0);
    EXPECT_EQ(first.target_panorama(), 2);
    EXPECT_EQ(first.strip_file(), "/t/p1.jpg") << "the edited panorama until a target is chosen";
    first.select_target(0);
    EXPECT_EQ(first.strip_file(), "/t/p2.jpg");

    EditorFixture four(dir.path(), 4);
    HotSpotEditor third = four.open(3);
    EXPECT_EQ(third.targets(), (std::vector<std::string>{"[001] - p1.jpg", "[002] - p2.jpg", "[004] - p4.jpg"}));
    EXPECT_EQ(third.target_panorama(), 2);
    EXPECT_EQ(third.panorama_label(), " Common Pano = p3");
    EXPECT_EQ(third.yaw_pixel_label(), " Common Yaw(Pixel) = 700");
}

TEST(HotSpotEditor, TheStripGivesMinus180AtTheLeftEdgeAnd180AtTheRight) {
    ScratchFolder dir;
    EditorFixture f(dir.path(), 2);
    HotSpotEditor editor = f.open(1);
    // The cases fit yaw = x * 360 / 840 - 180. For example, 630 gives 270 - 180 = 90, and 1 gives
    // -179.57, which shows as -180.
    const std::pair<int, const char*> cases[] = {{0, "-180"}, {840, "180"}, {420, "0"}, {630, "90"}, {1, "-180"}};
    for (auto [x, yaw] : cases) {
        editor.strip_click(x, 840);
        EXPECT_EQ(editor.yaw_box(), yaw) << x;
    }
}

// Unmuting before the editor opens lets its Cue::Config be recorded. Slot 3 is hotSpots[2], and
// target index 1 among p1 and p3 is panorama 3. The row is counted from the bottom, 1000 - 300 =
// 700, and the name is stored trimmed.
TEST(HotSpotEditor, AddOnTheMainWayPlacesTheSlotAtTheClick) {
    ScratchFolder dir;
    EditorFixture f(dir.path(), 3);
    f.model.set_sounds_muted(false);
    HotSpotEditor editor = f.open(2);
    EXPECT_EQ(f.sounds.played.back(), Cue::Config);
    editor.choose_slot(3);
    editor.select_target(1);
    editor.set_yaw_box("-90");
    editor.set_name_box("  To the garden ");
    EXPECT_TRUE(editor.add().empty());
    EXPECT_EQ(f.sounds.played.back(), Cue::Ok);

    const auto& spot = f.model.project().panorama(2).hotSpots[2];
    EXPECT_EQ(spot.column, 700);
    EXPECT_EQ(spot.rowFromBottom, 700);
    EXPECT_EQ(spot.yaw, -90);
    EXPECT_EQ(spot.target, 3);
    EXPECT_EQ(spot.name, "To the garden");
    EXPECT_TRUE(f.model.modified());

    // A name the file cannot hold is refused and changes nothing.
    editor.set_name_box("a|b");
    EXPECT_EQ(editor.add().size(), 1u);
    EXPECT_EQ(f.model.project().panorama(2).hotSpots[2].name, "To the garden");
}

// Way 2 is ways[1]. On panorama 1 the targets are p2, p3 and p4, so index 2 is panorama 4, and the
// way takes that file's stem, "p4", as its name. The spot's own place, its target and its other
// ways must come through untouched.
TEST(HotSpotEditor, AddOnItem2ChangesOnlyWay2AndTheSpotKeepsItsPlace) {
    ScratchFolder dir;
    EditorFixture f(dir.path(), 4);
    auto& spot = f.model.edit_project().panorama(1).hotSpots[0];
    spot.column = 111;
    spot.rowFromBottom = 222;
    spot.target = 2;
    spot.ways[0] = {{}, 3, 10};
    spot.ways[0].name.set("p3");
    const auto before = spot;

    HotSpotEditor editor = f.open(1);
    editor.choose_way(2);
    editor.select_target(2);  // [004] - p4.jpg
    editor.set_yaw_box("45");
    editor.add();

    const auto& after = f.model.project().panorama(1).hotSpots[0];
    EXPECT_EQ(after.column, 111);
    EXPECT_EQ(after.rowFromBottom, 222);
    EXPECT_EQ(after.target, 2);
    EXPECT_EQ(after.ways[0], before.ways[0]);
    EXPECT_EQ(after.ways[1].target, 4);
    EXPECT_EQ(after.ways[1].yaw, 45);
    EXPECT_EQ(after.ways[1].name, "p4");
    EXPECT_TRUE(after.ways[2].empty());
    EXPECT_EQ(editor.way_label(2), "p4");
}

// Slot 2 is hotSpots[1], and way 1 takes the first target, panorama 2. remove empties the spot's
// place, arrow and target but keeps its name and ways. clear_all resets every spot and also zeroes
// the panorama's pitch and compass.
TEST(HotSpotEditor, DelKeepsTheNameAndTheWaysAndClearAllEmptiesEverything) {
    ScratchFolder dir;
    EditorFixture f(dir.path(), 3);
    HotSpotEditor editor = f.open(1);
    editor.choose_slot(2);
    editor.set_name_box("Hall");
    editor.add();
    editor.choose_way(1);
    editor.add();
    editor.choose_arrow(12);
    f.model.edit_project().panorama(1).pitch = 30;
    f.model.edit_project().panorama(1).compass = -40;

    editor.remove();
    const auto& spot = f.model.project().panorama(1).hotSpots[1];
    EXPECT_TRUE(spot.empty());
    EXPECT_EQ(spot.arrow, 0);
    EXPECT_EQ(spot.target, 0);
    EXPECT_EQ(spot.name, "Hall");
    EXPECT_EQ(spot.ways[0].target, 2);

    editor.clear_all();
    const auto& row = f.model.project().panorama(1);
    for (const auto& s : row.hotSpots) EXPECT_EQ(s, project::HotSpot{});
    EXPECT_EQ(row.pitch, 0.0f);
    EXPECT_EQ(row.compass, 0);
}

TEST(HotSpotEditor, ChoosingAnArrowSetsTheCurrentSlotsPicture) {
    ScratchFolder dir;
    EditorFixture f(dir.path(), 2);
    HotSpotEditor editor = f.open(1);
    editor.choose_slot(7);
    editor.choose_arrow(20);
    editor.choose_arrow(21);  // no such picture
    EXPECT_EQ(editor.spot(7).arrow, 20);
    // target_name drops the "[NNN] - " prefix and only the last extension. target_entry keeps the
    // part after the last backslash and pads the number to three digits.
    EXPECT_EQ(target_name("[012] - my.hall.jpg"), "my.hall");
    EXPECT_EQ(target_entry(4, "C:\\tours\\hall.jpg"), "[004] - hall.jpg");
}

}  // namespace
}  // namespace tour::builder
