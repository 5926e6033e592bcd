// Hot spots: the arrow colours, stamping with its wrap and phases, hover
// and activation.
#include <gtest/gtest.h>

#include "player/behaviour/tests/harness.h"

namespace tour::player {
namespace {

using testing::Harness;

// arrow_body_colour gives one colour for each vac from 1 to 6; any other value, here 0 and 9,
// falls back to 0xFF0000.
TEST(ArrowColour, FollowsVac) {
    const std::pair<int, std::uint32_t> rows[] = {{1, 0xC6BE63}, {2, 0xFF00FF}, {3, 0xF6AD57},
                                                  {4, 0x00FF00}, {5, 0x0000FF}, {6, 0x808080},
                                                  {0, 0xFF0000}, {9, 0xFF0000}};
    for (auto [vac, colour] : rows) EXPECT_EQ(arrow_body_colour(vac), colour) << vac;
}

// Every pixel starts at 5, so a pixel still equal to 5 after a call was never written. at() reads
// row-major, with row index 0 first in memory.
struct Picture {
    std::vector<std::uint32_t> px = std::vector<std::uint32_t>(Harness::kWidth * Harness::kHeight, 5);
    PictureRef ref() { return {px.data(), Harness::kWidth, Harness::kHeight}; }
    std::uint32_t at(int col, int row) const { return px[row * Harness::kWidth + col]; }
};

// Builds one hot-spot entry. The name defaults to empty, which the hover test relies on when it
// falls back to the target panorama's name.
HotSpotEntry spot(int x, int rowFromBottom, int target, std::string name = {}) {
    HotSpotEntry e;
    e.x = x;
    e.rowFromBottom = rowFromBottom;
    e.target = target;
    e.name = std::move(name);
    return e;
}

// Only entry 0 is filled and the other entries keep their defaults. Target 2 lies inside the two-
// to four-panorama tours these tests build.
HotSpotTable one_spot(int x, int rowFromBottom, int target = 2) {
    HotSpotTable t;
    t.entries[0] = spot(x, rowFromBottom, target);
    return t;
}

// Phase 0 paints body and outline 0xFF000000. Phase 1 paints the body in the given colour (vac 4
// gives 0x00FF00) and the outline 0xFF7F0000. Phase 2 paints both 0xFFEEEEEE.
TEST(StampArrows, PhasesPaintBlackColouredAndGrey) {
    const Mask arrow = testing::test_arrow();
    const std::vector<Mask> arrows(21, arrow);
    struct Case { int phase; std::uint32_t body, outline; };
    for (const Case c : {Case{0, 0xFF000000, 0xFF000000}, Case{1, 0x00FF00, 0xFF7F0000},
                         Case{2, 0xFFEEEEEE, 0xFFEEEEEE}}) {
        Picture p;
        // 474 is 500 - 26 and 249 is 300 - 51. Offset (20, 20) falls on the test arrow's body and
        // (10, 20) on its outline.
        stamp_arrows(p.ref(), one_spot(500, 300), 3, arrows, arrow_body_colour(4), c.phase);
        // The square spans columns 474..525 and rows 249..300 (bottom-up).
        EXPECT_EQ(p.at(474 + 20, 249 + 20), c.body) << c.phase;
        EXPECT_EQ(p.at(474 + 10, 249 + 20), c.outline) << c.phase;
        // The square's corner is transparent in the mask, so the picture keeps its 5 there.
        EXPECT_EQ(p.at(474, 249), 5u) << "transparent corner, phase " << c.phase;
        // Row 249 + 52 = 301 lies one past the square's top row, so nothing is painted there.
        EXPECT_EQ(p.at(474 + 20, 249 + 52), 5u) << c.phase;
    }
}

TEST(StampArrows, WrapsAcrossTheLeftEdgeAndSkipsEmptyOrForeignTargets) {
    const std::vector<Mask> arrows(21, testing::test_arrow());
    Picture p;
    // x = 10 starts the 52-wide square at column -16. Its left part must reappear at the right
    // edge of the picture.
    stamp_arrows(p.ref(), one_spot(10, 300), 3, arrows, 0xFF0000, 0);
    // Columns -16..35: mask columns 10..15 land at W-6..W-1, 16.. at 0...
    EXPECT_EQ(p.at(Harness::kWidth - 6, 270), 0xFF000000u);
    // W - 7 holds mask column 9, which is transparent in row 270, so only columns from W - 6 on
    // carry the arrow.
    EXPECT_EQ(p.at(Harness::kWidth - 7, 270), 5u);
    EXPECT_EQ(p.at(0, 270), 0xFF000000u);
    EXPECT_EQ(p.at(25, 270), 0xFF000000u);
    // Column 25 is mask column 41, the last painted one in this row. Column 26 (mask column 42)
    // stays 5.
    EXPECT_EQ(p.at(26, 270), 5u);

    // The third argument is 3 here. Targets 0, -1 and 4 fall outside 1..3, so each must leave
    // every pixel at 5.
    for (int target : {0, -1, 4}) {
        Picture q;
        stamp_arrows(q.ref(), one_spot(500, 300, target), 3, arrows, 0xFF0000, 0);
        EXPECT_EQ(std::count(q.px.begin(), q.px.end(), 5u), static_cast<long>(q.px.size())) << target;
    }
    // Rows beyond the picture are skipped, not written past its end.
    Picture r;
    // Neither call is followed by a check: the test holds as long as both return without writing
    // outside the buffer. The second call pairs an x near the int limit with a negative row.
    stamp_arrows(r.ref(), one_spot(500, 1 << 30), 3, arrows, 0xFF0000, 0);
    stamp_arrows(r.ref(), one_spot(2000000000, -5), 3, arrows, 0xFF0000, 0);
}

// Each toggle hides its own marks and puts the picture's pixels back;
// the other marks go on blinking.
TEST(HotSpots, HidingTheArrowsOrTheObjectsRestoresThePicture) {
    // One pass hides the arrows and the other hides the object markers. In each pass the other
    // kind must keep showing.
    for (const bool hideArrows : {true, false}) {
        Harness h({.panoramaCount = 3});
        // Twenty-one arrow masks and one object-marker mask.
        h.ctl.set_masks(std::vector<Mask>(21, testing::test_arrow()), {testing::test_arrow()});
        h.contents[1].hotSpots = one_spot(10, 150);
        h.contents[1].hotSpots.entries[3] = spot(30, 170, 3);
        h.contents[1].objects[2] = {.name = "Poster", .path = "p.jpg", .x = 600, .y = 100};
        // Gives every pixel its own varying value, so any stamped mark shows up as a difference
        // from the copy taken next.
        for (std::size_t k = 0; k < h.pictures[1].size(); ++k)
            h.pictures[1][k] = static_cast<std::uint32_t>(k * 2654435761u);
        // Taken before open(1), which is when the marks begin to be stamped.
        const auto clean = h.pictures[1];
        h.open(1);
        h.run(12);
        // The arrows sit in the lower half of the picture (rows counted from
        // the bottom), the marker in the upper half.
        const auto marked = [&](bool arrows) {
            const std::size_t half = h.pictures[1].size() / 2;
            const auto from = h.pictures[1].begin() + (arrows ? 0 : static_cast<std::ptrdiff_t>(half));
            // True when any pixel of the chosen half differs from the clean copy.
            return !std::equal(from, from + static_cast<std::ptrdiff_t>(half), clean.begin() + (from - h.pictures[1].begin()));
        };
        ASSERT_TRUE(marked(true));
        ASSERT_TRUE(marked(false));
        if (hideArrows) h.ctl.set_hot_spots_shown(false);
        else h.ctl.set_objects_shown(false);
        // Checked before any further step: the toggle itself restores the pixels.
        EXPECT_FALSE(marked(hideArrows)) << hideArrows;
        h.run(12);
        // A further 12 steps of blinking must not bring the hidden marks back.
        EXPECT_FALSE(marked(hideArrows)) << hideArrows;
        EXPECT_TRUE(marked(!hideArrows)) << hideArrows;
        EXPECT_EQ(h.ctl.hot_spots_shown(), !hideArrows);
        EXPECT_EQ(h.ctl.objects_shown(), hideArrows);
    }
}

// A view looking straight at the hot spot's arrow.
void look_at(Harness& h, int k) {
    // A picture column maps to yaw as (col - W/2) x 360 / W degrees, so the middle column gives
    // yaw 0.
    const auto [col, row] = h.ctl.hover_point(k);
    h.view.yaw = h.view.drawnYaw = static_cast<float>((col - Harness::kWidth / 2) * 360.0 / Harness::kWidth);
    // Pitch uses the same degrees per pixel as yaw. The sign is flipped so that a larger row gives
    // a lower pitch.
    h.view.pitch = h.view.drawnPitch = static_cast<float>(-(row - Harness::kHeight / 2) * 360.0 / Harness::kWidth);
}

TEST(Hover, ProjectsTheArrowToTheViewCentreWhenLookingAtIt) {
    Harness h({.panoramaCount = 3});
    h.contents[1].hotSpots = one_spot(800, 200);
    h.open(1);
    look_at(h, 0);
    const auto [col, row] = h.ctl.hover_point(0);
    const ViewPoint v = project_to_view(h.view, h.ctl.geometry(), col, row);
    // Looking straight at the spot puts its projection at about (198, 150). The later hover and
    // click tests use that point.
    EXPECT_NEAR(v.x, 198, 1);
    EXPECT_NEAR(v.y, 150, 1);
    // With true the hot spot is hovered. The same point with false at the end of this test leaves
    // the hover at kHoverView.
    h.ctl.mouse_move({v.x, v.y}, true);
    h.run(1);
    EXPECT_EQ(h.ctl.hover(), kHoverHotSpot);
    EXPECT_EQ(h.ctl.pointer_shape(), PointerShape::Hand);
    // 45 pixels to the side is off the arrow, so the hover returns to the view and its four-way
    // pointer.
    h.ctl.mouse_move({v.x + 45, v.y}, true);
    h.run(1);
    EXPECT_EQ(h.ctl.hover(), kHoverView);
    EXPECT_EQ(h.ctl.pointer_shape(), PointerShape::FourWay);
    h.ctl.mouse_move({v.x, v.y}, false);
    h.run(1);
    EXPECT_EQ(h.ctl.hover(), kHoverView);
}

TEST(Hover, AHotSpotBehindTheViewerIsNeverHovered) {
    Harness h({.panoramaCount = 3});
    h.contents[1].hotSpots = one_spot(800, 280);
    h.open(1);
    look_at(h, 0);
    // Turning 180 degrees puts the spot behind the viewer, and project_to_view reports
    // kBehindViewer.
    h.view.yaw = h.view.drawnYaw = h.view.yaw - 180.0f;
    const auto [col, row] = h.ctl.hover_point(0);
    EXPECT_EQ(project_to_view(h.view, h.ctl.geometry(), col, row).x, kBehindViewer);
    // Sweeps a grid with a 7-pixel spacing across the whole 400 x 300 view. No point may hover the
    // spot.
    for (int x = 0; x < 400; x += 7)
        for (int y = 0; y < 300; y += 7) {
            h.ctl.mouse_move({x, y}, true);
            h.run(1);
            ASSERT_EQ(h.ctl.hover(), kHoverView) << x << "," << y;
        }
}

TEST(Hover, TheLowerIndexWinsBetweenOverlappingHotSpots) {
    Harness h({.panoramaCount = 4});
    h.ctl.set_panorama_names({"hall", "garden", "attic", "cellar"});
    auto& t = h.contents[1].hotSpots;
    // Entries 2 and 5 lie 10 columns and 5 rows apart, so their hover areas overlap at the view
    // centre.
    t.entries[2] = spot(600, 300, 2);
    t.entries[5] = spot(610, 305, 3, "Attic");
    h.open(1);
    look_at(h, 5);
    h.ctl.mouse_move({198, 150}, true);
    h.run(1);
    EXPECT_EQ(h.ctl.hover(), kHoverHotSpot + 2);
    // Target 2 names the second entry of the panorama names list, so targets count from 1.
    EXPECT_EQ(h.ctl.hover_label(), "garden");  // blank name: the target's name
    // Target 0 is outside the tour, so entry 2 stops counting. Reopening the panorama reloads the
    // changed table, and entry 5 then wins.
    t.entries[2].target = 0;
    h.open(1);
    look_at(h, 5);
    h.run(1);
    EXPECT_EQ(h.ctl.hover(), kHoverHotSpot + 5);
    EXPECT_EQ(h.ctl.hover_label(), "Attic");
}

TEST(Activation, GoesToTheTargetAtItsArrivalYaw) {
    // An arrivalYaw of 0 lets the target's own start yaw (45) apply, while -60 is used as given.
    // dar 0 also starts a right turn after the jump.
    struct Case { int arrivalYaw; int dar; Command after; };
    for (const Case c : {Case{0, 1, Command::None}, Case{-60, 0, Command::TurnRight}}) {
        TourSettings s{.panoramaCount = 3, .dar = c.dar};
        Harness h(s);
        h.startYaw[3] = 45;
        h.contents[1].hotSpots = one_spot(800, 200, 3);
        h.contents[1].hotSpots.entries[0].arrivalYaw = c.arrivalYaw;
        h.open(1);
        look_at(h, 0);
        h.ctl.mouse_move({198, 150}, true);
        h.run(1);
        h.ctl.right_down({198, 150});
        // The first jump comes from open(1) and the second from the right click.
        ASSERT_EQ(h.jumps.size(), 2u);
        EXPECT_EQ(h.jumps[1].panorama, 3);
        EXPECT_EQ(h.jumps[1].yaw, c.arrivalYaw);
        EXPECT_EQ(h.view.yaw, c.arrivalYaw == 0 ? 45.0f : -60.0f);
        EXPECT_EQ(h.ctl.navigation().command, c.after);
        EXPECT_EQ(h.ctl.panorama(), 3);
    }
}

// A right click on an object marker opens that object, and the view stands
// still while it is open: a turn that was running does not resume after.
TEST(Activation, AnObjectMarkerOpensItsObjectWithTheViewStill) {
    Harness h({.panoramaCount = 2});
    h.contents[1].objects[3] = {.name = "Poster", .path = "\\OBJ\\poster.jpg", .x = 700, .y = 200};
    h.open(1);
    // Aims the view at the object marker with the same yaw and pitch formula that look_at uses.
    const auto [col, row] = h.ctl.object_point(3);
    h.view.yaw = h.view.drawnYaw = static_cast<float>((col - Harness::kWidth / 2) * 360.0 / Harness::kWidth);
    h.view.pitch = h.view.drawnPitch =
        static_cast<float>(-(row - Harness::kHeight / 2) * 360.0 / Harness::kWidth);
    const ViewPoint v = project_to_view(h.view, h.ctl.geometry(), col, row);
    h.ctl.mouse_move({v.x, v.y}, true);
    // A zoom is started before the click. The unchanged hfov over the five steps after it shows
    // that the zoom stopped when the object opened.
    h.ctl.command(command_id::kZoomIn);
    h.run(1);
    ASSERT_EQ(h.ctl.hover(), kHoverObject + 3);
    EXPECT_EQ(h.ctl.hover_label(), "Poster");
    EXPECT_EQ(h.ctl.pointer_shape(), PointerShape::Object);
    h.ctl.right_down({v.x, v.y});
    EXPECT_EQ(h.opened, std::vector<int>{3});
    // movingAtOpen records whether the view was moving when the object opened.
    EXPECT_EQ(h.movingAtOpen, std::vector<bool>{false});
    const float hfov = h.view.hfov;
    h.run(5);
    EXPECT_EQ(h.view.hfov, hfov);
    // Only the jump from open(1): opening an object changes no panorama.
    EXPECT_EQ(h.jumps.size(), 1u);
}

TEST(Activation, AdditionalWaysOfferAChooser) {
    Harness h({.panoramaCount = 4});
    h.ctl.set_panorama_names({"hall", "garden", "attic", "cellar"});
    h.contents[1].hotSpots = one_spot(800, 200, 2);
    auto& ways = h.contents[1].hotSpots.entries[0].ways;
    ways[0] = {"cellar", 4, 30};
    // Ways 0 and 2 are set. Target 9 lies beyond the four panoramas, so the chooser lists only the
    // main target (garden) and cellar.
    ways[2] = {"nowhere", 9, 0};  // beyond the tour: not offered
    h.open(1);
    look_at(h, 0);
    h.ctl.mouse_move({198, 150}, true);
    h.run(1);

    h.choice = std::nullopt;  // " Exit "
    h.ctl.right_down({198, 150});
    // Choosing Exit reloads the current panorama without a new jump, so the last jump is still the
    // one to panorama 1.
    ASSERT_EQ(h.offered.size(), 2u);
    EXPECT_EQ(h.offered[0].name, "garden");
    EXPECT_EQ(h.offered[1].target, 4);
    EXPECT_EQ(h.reloads, 1);
    EXPECT_EQ(h.jumps.back().panorama, 1);

    look_at(h, 0);
    h.run(1);
    // Index 1 picks cellar, the first extra way, which jumps to panorama 4 at its yaw of 30.
    h.choice = 1;
    h.ctl.right_down({198, 150});
    EXPECT_EQ(h.jumps.back().panorama, 4);
    EXPECT_EQ(h.jumps.back().yaw, 30);
}

}  // namespace
}  // namespace tour::player
