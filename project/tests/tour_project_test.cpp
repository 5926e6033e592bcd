/*
 * Tests of the tour model. They cover the fixed tables of 200 panorama rows and 200 background
 * sounds, and the start-up and cleared defaults. They also check that adding, inserting and
 * deleting rows moves each row's contents as a unit, that hot-spot targets are renumbered, and the
 * spacing and margin rules for placing points on an image.
 */
#include "project/tour_project.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace tour::project {
namespace {

std::string pano(int n) { return "/t/p" + std::to_string(n) + ".jpg"; }

// Gives row n contents that show where it went.
void fill_row(TourProject& p, int n) {
    PanoramaItem& row = p.panorama(n);
    row.soundFile.set("/t/s" + std::to_string(n) + ".wav");
    row.initialYaw = n * 10;
    row.latitude = n;
    row.infoText.set("text " + std::to_string(n));
    // x of the map point carries the row number, so a moved row can be traced by it.
    row.mapPoint = MapPoint::at(static_cast<std::uint16_t>(n), 7);
    row.hotSpots[2].column = 100 + n;
    row.hotSpots[2].target = n;
    row.hotSpots[2].ways[1].target = n;
    row.pitch = -10.0f * static_cast<float>(n);
    row.compass = n;
    row.videoFile.set("/t/v" + std::to_string(n) + ".avi");
    row.objects[4].file.set("/t/o" + std::to_string(n) + ".jpg");
    row.moviePoints[9].x = n;
}

// Builds panoramas 1 to 3, each filled by fill_row with its own number; the EXPECT fails the
// calling test if any add is refused.
TourProject three_panoramas() {
    TourProject p;
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(p.add_panorama(pano(n)));
        fill_row(p, n);
    }
    return p;
}

TEST(TourProject, StartUpAndClearedStates) {
    TourProject p;
    // A new project starts with speed 2 and zoom 5, which clear() does not restore: it sets 3 and
    // 4.
    EXPECT_EQ(p.speed, 2);
    EXPECT_EQ(p.zoom, 5);
    p.colorScheme = 4;
    p.speed = 5;
    p.volume = 200;
    p.firstName.set("Tour");
    p.add_panorama(pano(1));
    p.add_background_sound("/t/m.mp3");
    p.clear();
    EXPECT_EQ(p.skinName.str(), "skin00");
    EXPECT_EQ(p.showHotSpots, 1);
    EXPECT_EQ(p.mode, 1);
    EXPECT_EQ(p.windowSize, 1);
    EXPECT_EQ(p.speed, 3);
    EXPECT_EQ(p.autoRotate, 3);
    EXPECT_EQ(p.volume, 1000);
    EXPECT_EQ(p.viewAngle, 90);
    EXPECT_EQ(p.zoom, 4);
    EXPECT_EQ(p.colorScheme, 4);  // menu options keep their values
    EXPECT_TRUE(p.firstName.empty());
    EXPECT_EQ(p.panoramaCount(), 0);
    EXPECT_EQ(p.backgroundSoundCount(), 0);
    EXPECT_EQ(p.soundCount, 0);
    // Row 1 is still reachable after clear because panorama(n) checks n against 1..200, not
    // against the count.
    EXPECT_TRUE(p.panorama(1).panoramaFile.empty());
}

TEST(TourProject, ClearedObjectSlotsWaitAlongTheTopEdge) {
    PanoramaItem row;
    for (int k = 0; k < kObjectSlots; ++k) {
        // Slot k's marker starts at x = 12k + 1, so the slots sit 12 pixels apart: 1, 13, 25 and
        // so on.
        EXPECT_EQ(row.objects[static_cast<std::size_t>(k)].markerX, 12 * k + 1);
        EXPECT_EQ(row.objects[static_cast<std::size_t>(k)].markerY, 1);
        EXPECT_TRUE(row.objects[static_cast<std::size_t>(k)].empty());
    }
}

TEST(TourProject, AddPanoramaGetsAnEmptySoundAndStopsAt200) {
    TourProject p;
    for (int n = 1; n <= kMaxPanoramas; ++n) ASSERT_TRUE(p.add_panorama(pano(n)));
    // At 200 rows both add and insert refuse; soundCount is also 200 because each added row gets
    // the "#empty" sound.
    EXPECT_FALSE(p.add_panorama(pano(201)));
    EXPECT_FALSE(p.insert_panorama(1, pano(201)));
    EXPECT_EQ(p.panoramaCount(), 200);
    EXPECT_EQ(p.soundCount, 200);
    EXPECT_EQ(p.panorama(200).panoramaFile.str(), pano(200));
    EXPECT_EQ(p.panorama(1).soundFile.str(), "#empty");
    // Numbers outside 1..200 throw rather than return a result.
    EXPECT_THROW(p.panorama(201), std::out_of_range);
    EXPECT_THROW(p.panorama(0), std::out_of_range);
}

TEST(TourProject, AddPanoramaRefusesDuplicatesAndEmptyPaths) {
    TourProject p;
    EXPECT_TRUE(p.add_panorama(pano(1)));
    EXPECT_FALSE(p.add_panorama(pano(1)));
    EXPECT_FALSE(p.add_panorama(""));
    // A path holding a line break is refused too; the count shows that none of the three was
    // added.
    EXPECT_FALSE(p.add_panorama("a\nb.jpg"));
    EXPECT_EQ(p.panoramaCount(), 1);
}

TEST(TourProject, DeletingPanoramaOneMovesEveryTableDown) {
    TourProject p = three_panoramas();
    TourProject before = p;
    ASSERT_TRUE(p.delete_panorama(1));
    EXPECT_EQ(p.panoramaCount(), 2);
    // Comparing whole rows checks that every field moved together.
    EXPECT_EQ(p.panorama(1), before.panorama(2));  // file, sound, hot spots, objects, movie points, map point...
    EXPECT_EQ(p.panorama(2), before.panorama(3));
    EXPECT_EQ(p.panorama(1).mapPoint.x(), 2);
    EXPECT_EQ(p.panorama(1).objects[4].file.str(), "/t/o2.jpg");
    // The freed row at the old end is reset to a default-constructed row.
    EXPECT_EQ(p.panorama(3), PanoramaItem());
    // soundCount drops by one because the deleted row had a sound path.
    EXPECT_EQ(p.soundCount, 2);
    // Row 3 is now past the count of 2.
    EXPECT_FALSE(p.delete_panorama(3));
    EXPECT_FALSE(p.delete_panorama(0));
}

TEST(TourProject, InsertingMovesRowsUp) {
    TourProject p = three_panoramas();
    TourProject before = p;
    ASSERT_TRUE(p.insert_panorama(2, "/t/new.jpg"));
    EXPECT_EQ(p.panoramaCount(), 4);
    EXPECT_EQ(p.panorama(1), before.panorama(1));
    EXPECT_EQ(p.panorama(2).panoramaFile.str(), "/t/new.jpg");
    EXPECT_EQ(p.panorama(2).soundFile.str(), "#empty");
    // The inserted row is fresh, so no hot-spot column from fill_row is carried into it.
    EXPECT_EQ(p.panorama(2).hotSpots[2].column, 0);
    EXPECT_EQ(p.panorama(3), before.panorama(2));
    EXPECT_EQ(p.panorama(4), before.panorama(3));
    EXPECT_FALSE(p.insert_panorama(6, "/t/x.jpg"));
    // Inserting at count + 1 (here 5 with 4 rows) appends; 6 would leave a gap and is refused.
    EXPECT_TRUE(p.insert_panorama(5, "/t/x.jpg"));  // one past the end appends
}

TEST(TourProject, TargetsFollowDeletedAndInsertedRows) {
    TourProject p = three_panoramas();
    p.panorama(1).hotSpots[0].target = 3;
    p.panorama(3).hotSpots[0].target = 2;
    // With row 2 deleted, a target of 2 becomes 0 and a target of 3 becomes 2. Row 2's own hot
    // spots are skipped. The rows themselves do not move here; only targets change.
    renumber_targets_after_delete(p, 2);
    EXPECT_EQ(p.panorama(1).hotSpots[0].target, 2);
    EXPECT_EQ(p.panorama(3).hotSpots[0].target, 0);
    EXPECT_EQ(p.panorama(3).hotSpots[2].ways[1].target, 3);  // ways keep their numbers
    EXPECT_EQ(p.panorama(3).hotSpots[2].target, 2);
    // After an insert at 1, targets of 1 or more rise by one in every other row, so row 3's 2
    // becomes 3. Row 1 is skipped and keeps its target of 1.
    renumber_targets_after_insert(p, 1);
    EXPECT_EQ(p.panorama(3).hotSpots[2].target, 3);
    EXPECT_EQ(p.panorama(1).hotSpots[2].target, 1);  // the inserted row itself is left alone
}

TEST(TourProject, BackgroundSoundsStopAt200) {
    TourProject p;
    for (int n = 0; n < kMaxBackgroundSounds; ++n) ASSERT_TRUE(p.add_background_sound("/t/m.mp3"));
    EXPECT_FALSE(p.add_background_sound("/t/extra.mp3"));
    ASSERT_TRUE(p.delete_background_sound(1));
    EXPECT_EQ(p.backgroundSoundCount(), 199);
    EXPECT_FALSE(p.delete_background_sound(200));
}

TEST(TourProject, PlacementSpacingIs52PixelsInBothDirections) {
    std::vector<PlacedPoint> others = {{500, 300}};
    struct Case {
        PlacedPoint at;
        bool allowed;
    } cases[] = {
        {{500, 300}, false}, {{551, 351}, false}, {{552, 300}, true}, {{449, 249}, false},
        {{448, 300}, true},  {{500, 352}, true},  {{500, 248}, true},
    };
    // A point is refused only when it is within 51 pixels on both axes: 551,351 is 51 off each way
    // and refused, while 552,300 is 52 off in one axis and allowed.
    for (const auto& c : cases)
        EXPECT_EQ(far_enough(c.at, others), c.allowed) << c.at.column << "," << c.at.row;

    PanoramaItem row;
    row.hotSpots[0].column = 500;
    row.hotSpots[0].rowFromBottom = 700;  // row 300 of a 1000-pixel image
    // The hot spot 700 rows from the bottom sits at row 300 from the top of a 1000-high image.
    // 520,320 is 20 off both ways from it, so it is refused.
    EXPECT_FALSE(far_enough({520, 320}, hot_spot_points(row, 1000)));
    row.objects[3].file.set("/t/a.jpg");
    row.objects[3].x = 100;
    row.objects[3].y = 100;
    EXPECT_FALSE(far_enough({120, 80}, object_points(row)));
    // Movie points at 0,0 count as unused, so a fresh row yields none.
    EXPECT_TRUE(movie_points(row).empty());
}

TEST(TourProject, HotSpotPlacementLimits) {
    TourProject p;
    p.add_panorama(pano(1));
    // With fewer than two panoramas, no hot-spot position is allowed.
    EXPECT_FALSE(hot_spot_position_allowed(p, {500, 500}, 2000, 1000));  // one panorama only
    p.add_panorama(pano(2));
    struct Case {
        PlacedPoint at;
        bool allowed;
    } cases[] = {
        {{500, 500}, true}, {{500, 150}, true},  {{500, 149}, false}, {{500, 850}, true},
        {{500, 851}, false}, {{10, 500}, false}, {{11, 500}, true},   {{2000, 500}, true},
        {{2001, 500}, false},
    };
    // In a 2000x1000 image the row must be at least 150 from both top and bottom, and the column
    // must be above 10 and at most the width, 2000.
    for (const auto& c : cases)
        EXPECT_EQ(hot_spot_position_allowed(p, c.at, 2000, 1000), c.allowed) << c.at.column << "," << c.at.row;
}

TEST(TourProject, MapPointHalves) {
    MapPoint m = MapPoint::at(65535, 65535);
    // With both halves at 65535, all 32 bits are set.
    EXPECT_EQ(m.value, 4294967295u);
    // A point whose x is 0 is not placed, even with a y.
    EXPECT_EQ(MapPoint::at(0, 40).placed(), false);
    // x is the low 16 bits (0x0010 = 16) and y is the high 16 bits (0x0028 = 40).
    EXPECT_EQ(MapPoint{0x00280010}.x(), 16);
    EXPECT_EQ(MapPoint{0x00280010}.y(), 40);
}

}  // namespace
}  // namespace tour::project
