/*
 * Checks the bicubic sampler's fixed-point weight table, then its sampling against a linear colour
 * ramp, including which positions it refuses near the border and how sampling down a column holds
 * at the first and last rows.
 */
#include "logo/bicubic.h"

#include <gtest/gtest.h>

namespace tour::logo {
namespace {

// Opaque ramp: red rises 10 per column, green 10 per row and blue stays 77. A sample at column 3
// with fraction f sixteenths should give red 30 + 10 f / 16, for example 35 at f = 8.
imaging::PixelImage ramp(int width, int height) {
    imaging::PixelImage image;
    image.allocate(width, height, 32, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            reinterpret_cast<std::uint32_t*>(image.row(y))[x] = 0xFF000000u | (std::uint32_t(10 * x) << 16) |
                                                               (std::uint32_t(10 * y) << 8) | 77u;
    return image;
}

TEST(Bicubic, WeightsAddUpAndMirror) {
    const auto& w = bicubic_weights();
    // At fraction 0 all 256 go to the second tap, the sample's own pixel. Halfway, at 8, the
    // weights are 144 and 144 with -16 on each outer tap.
    EXPECT_EQ(w[0], (std::array<std::int32_t, 4>{0, 256, 0, 0}));
    EXPECT_EQ(w[8], (std::array<std::int32_t, 4>{-16, 144, 144, -16}));
    for (int f = 0; f < kFractionSteps; ++f) {
        EXPECT_EQ(w[f][0] + w[f][1] + w[f][2] + w[f][3], 256) << f;
        if (f == 0) continue;
        // The weights for f and for 16 - f are each other's reverse, within 1 for rounding. f = 0
        // is skipped because its mirror would be index 16.
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(w[f][k], w[16 - f][3 - k], 1) << f;
    }
}

TEST(Bicubic, ReproducesALinearRampAndRefusesTheBorder) {
    const auto image = ramp(8, 8);
    // A ramp is reproduced at every sixteenth: red 10 per column, green 10 per row.
    for (int fx = 0; fx < 16; ++fx) {
        const auto c = bicubic_at(image, 3, fx, 4, 15 - fx);
        ASSERT_TRUE(c);
        EXPECT_NEAR((*c >> 16) & 0xFF, 30 + 10.0 * fx / 16, 1) << fx;
        EXPECT_NEAR((*c >> 8) & 0xFF, 40 + 10.0 * (15 - fx) / 16, 1) << fx;
        EXPECT_EQ(*c & 0xFF, 77u);
        EXPECT_EQ(*c >> 24, 0xFFu);
    }
    // The four taps need one pixel before the sample and two after it. In the 8-pixel ramp, 0, 6
    // or a negative value is refused, while 1 and 5 are accepted.
    for (auto [x, y] : {std::pair{0, 3}, {3, 0}, {6, 3}, {3, 6}, {-5, 3}}) EXPECT_FALSE(bicubic_at(image, x, 0, y, 0));
    EXPECT_TRUE(bicubic_at(image, 1, 0, 5, 0));
    // Down a column the first and last rows stand in for rows beyond them.
    EXPECT_EQ((bicubic_in_column(image, 2, 0, 0) >> 8) & 0xFF, 0u);
    EXPECT_EQ((bicubic_in_column(image, 2, 7, 0) >> 8) & 0xFF, 70u);
    // Row 3 at fraction 8 lies halfway to row 4, so green is 30 + 5 = 35.
    EXPECT_NEAR((bicubic_in_column(image, 2, 3, 8) >> 8) & 0xFF, 35, 1);
}

}  // namespace
}  // namespace tour::logo
