#include "player/render/angle_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tour::player {
namespace {

TEST(AngleTables, EntriesFollowTheBiasedRoundingOfTheAngles) {
    AngleTables t;
    BuildTables(t, 1024, 512);
    // R = 1024 / (2 pi) = 162.97; a_0 = R * atan(1/4095) = 0.0398 pixels.
    // Adding 0.5 before rounding makes the first angle 1 pixel, not 0.
    EXPECT_EQ(t.angle[0], 1);
    EXPECT_EQ(t.fine[0], 11);  // 256 * 0.0398 = 10.19, + 0.5 -> 11
    // The quarter turn: a_4096 = R * pi / 2 lies a hair below 256 pixels
    // with the float R and pi, so the biased values round down.
    EXPECT_EQ(t.angle[4096], 256);
    EXPECT_EQ(t.fine[4096], 256 * 256);
    EXPECT_EQ(t.hypot[0], 4096);
    EXPECT_EQ(t.hypot[4095], 5793);
    EXPECT_EQ(t.hypot[4096], 5793);
    for (int k = 1; k < kTableSize - 1; ++k) {
        ASSERT_LE(t.fine[k - 1], t.fine[k]) << k;
        ASSERT_LE(t.hypot[k - 1], t.hypot[k]) << k;
        const double a = 1024 / (2 * M_PI) * std::atan2(k + 1.0, 4096.0 - (k + 1));
        ASSERT_NEAR(t.fine[k], 256 * a + 0.5, 1.0) << k;
        ASSERT_NEAR(t.angle[k], a + 0.5, 0.5 + 1e-6) << k;
    }
}

TEST(AngleTables, RowsClampAndColumnsWrap) {
    AngleTables t;
    BuildTables(t, 1024, 256);  // a quarter-height picture: angles reach past its rows
    for (int k = 0; k < kTableSize; ++k) {
        const int n = t.angle[k];
        ASSERT_EQ(t.rowUp[k], std::min(128 + n, 255)) << k;
        ASSERT_EQ(t.rowDown[k], std::max(128 - n + 1, 1)) << k;
        ASSERT_EQ(t.colFrontRight[k], (512 + n) % 1024) << k;
        ASSERT_EQ(t.colFrontLeft[k], (512 - n + 1024) % 1024) << k;
        ASSERT_EQ(t.colBackRight[k], (1024 - n) % 1024) << k;
        ASSERT_EQ(t.columns[3 * kTableSize + k], t.colBackRight[k]);
    }
    EXPECT_EQ(t.rowUp[4096], 255);
    EXPECT_EQ(t.rowDown[4096], 1);
}

TEST(AngleTables, EmptyPictureGivesZeroTables) {
    AngleTables t;
    BuildTables(t, 0, 0);
    EXPECT_EQ(t.angle[4096], 0);
    EXPECT_EQ(t.hypot[0], 0);
}

TEST(AngleTables, IndexRuleKeepsThePrecisionOfTheSmallerQuantity) {
    struct Case { std::int32_t p, q, u, plain; };
    const Case cases[] = {
        {0, 5, 0, 0},
        {5, 0, 4096, 4096},
        {1, 1, 2048, 2048},
        {1, 2, 1365, 1365},
        {2, 1, 2731, 2730},          // 4096 - floor(4096/3) versus floor(8192/3)
        {1000000, 3, 4096, 4095},    // close to a quarter turn
        {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(angle_index(c.p, c.q), c.u) << c.p << "," << c.q;
        EXPECT_EQ(plain_index(c.p, c.q), c.plain) << c.p << "," << c.q;
    }
}

TEST(AngleTables, HorizontalDistanceFromTheHypotTable) {
    AngleTables t;
    BuildTables(t, 1024, 512);
    EXPECT_EQ(horizontal_distance(t, 0, 0), 0);
    EXPECT_EQ(horizontal_distance(t, -700, 0), 700);
    EXPECT_EQ(horizontal_distance(t, 0, 9000), 9000);
    for (std::int32_t x : {3, 300, 30000, 300000})
        for (std::int32_t z : {-5, 70, -7000, 700000}) {
            const double exact = std::hypot(double(x), double(z));
            EXPECT_NEAR(horizontal_distance(t, x, z), exact, exact * 0.0003 + 1) << x << "," << z;
        }
}

}  // namespace
}  // namespace tour::player
