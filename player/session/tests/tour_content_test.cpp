// What the behaviour takes from a tour: the stored hot-spot table and the
// options that drive navigation and the automatic tour.
#include "player/session/tour_content.h"

#include <gtest/gtest.h>

#include <limits>

#include "package/hot_spot_table.h"

namespace tour::player {
namespace {

TEST(HotSpotTable, ReadsTheStoredTable) {
    package::HotSpotTable stored;
    stored.spots[1] = {.column = 700, .row_from_bottom = 300, .yaw = -45, .target = 3,
                       .name = "Hall", .arrow = 7, .ways = {}};
    stored.spots[1].ways[1] = {"garden", 2, 90};
    stored.pitch = -12.5f;
    stored.compass = 170;
    const auto bytes = package::encode_hot_spot_table(stored);

    const HotSpotTable t = hot_spot_table(package::decode_hot_spot_table(bytes));
    const HotSpotEntry& e = t.entries[1];
    EXPECT_EQ(e.x, 700);
    EXPECT_EQ(e.rowFromBottom, 300);
    EXPECT_EQ(e.arrivalYaw, -45);
    EXPECT_EQ(e.target, 3);
    EXPECT_EQ(e.name, "Hall");
    EXPECT_EQ(e.arrow, 7);
    EXPECT_EQ(e.ways[1].name, "garden");
    EXPECT_EQ(e.ways[1].target, 2);
    EXPECT_EQ(e.ways[1].yaw, 90);
    EXPECT_EQ(t.entries[0].target, 0);
    EXPECT_EQ(t.startPitch, -12.5f);
    EXPECT_EQ(t.compass, 170);

    // A start pitch that is not a number is read as level.
    stored.pitch = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(hot_spot_table(stored).startPitch, 0.0f);
}

TEST(TourSettings, TakesTheOptionsWithSaneDefaults) {
    package::TourOptions o{};
    o.SPD = 12; o.ROT = 30; o.DRV = 1; o.AVO = 1; o.DAR = 1; o.VAC = 4; o.FLS = 1;
    TourSettings s = tour_settings(o, 5, true);
    EXPECT_EQ(s.panoramaCount, 5);
    EXPECT_EQ(s.spd, 12);
    EXPECT_EQ(s.rot, 30);
    EXPECT_EQ(s.drv, 1);
    EXPECT_EQ(s.dar, 1);
    EXPECT_TRUE(s.showHotSpots);
    EXPECT_TRUE(s.plasma);
    o.SPD = 9999; o.ROT = 0; o.FLS = 0;
    s = tour_settings(o, 5, false);
    EXPECT_EQ(s.spd, 3);
    EXPECT_EQ(s.rot, 5000);
    EXPECT_FALSE(s.showHotSpots);
}

}  // namespace
}  // namespace tour::player
