#include "logo/logo_transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test_logo.h"

namespace tour::logo {
namespace {

using namespace testing;

std::uint32_t at(const imaging::PixelImage& image, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(image.row(y))[x];
}

TEST(LogoSizes, FollowFromTheLogoSize) {
    EXPECT_EQ(strip_width(1000), 6282);
    EXPECT_EQ(output_height(6282), 654);
    const auto logo = make_logo();
    const auto strip = unwrap(logo);
    EXPECT_EQ(strip.width, 6282);
    EXPECT_EQ(strip.height, 500);
    const auto mirrored = mirror(strip);
    EXPECT_EQ(mirrored.width, 6283);
    const auto output = rescale_rows(mirrored);
    EXPECT_EQ(output.width, 6283);
    EXPECT_EQ(output.height, 654);
    const auto saved = crop(output);
    EXPECT_EQ(saved.width, 6279);
    EXPECT_EQ(saved.height, 649);
    EXPECT_TRUE(saved.bottom_up);
}

// Row r of the strip is the circle of radius round(r - 3.5) and column c
// the angle (c - 4) / 1000: the centre in the first row, the rim in the
// last, every pixel the logo's colour at its place.
TEST(Unwrap, RowsAreCirclesAndColumnsAngles) {
    const auto strip = unwrap(make_logo());
    for (int r : {0, 1, 7, 100, 250, 499}) {
        const double radius = std::nearbyint(r - 3.5);
        for (int c : {0, 4, 789, 1575, 3000, 4712, 6281}) {
            const double a = (c - 4) / 1000.0;
            // The logo pixel (500 + u, 500 + v) has its centre half a pixel further.
            const Rgb expected = logo_colour(std::nearbyint(std::cos(a) * radius) + 0.5,
                                             std::nearbyint(std::sin(a) * radius) + 0.5);
            EXPECT_LE(distance(rgb(at(strip, c, r)), expected), 2) << "row " << r << " column " << c;
        }
    }
    // The first row is within a few pixels of the centre, the last at the rim.
    EXPECT_LE(rgb(at(strip, 100, 0)).b, 3);
    EXPECT_GE(rgb(at(strip, 100, 499)).b, 246);
}

TEST(Unwrap, RefusesALogoOfAnotherSize) {
    const auto strip = unwrap(make_logo(999));
    ASSERT_FALSE(strip.empty());
    for (int c = 0; c < strip.width; c += 97) EXPECT_EQ(at(strip, c, 300) & 0xFFFFFF, 0u);
}

TEST(Mirror, TurnsTheColumnsAroundAndLeavesTheFirstBlack) {
    imaging::PixelImage strip;
    strip.allocate(5, 2, 32, false);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) reinterpret_cast<std::uint32_t*>(strip.row(y))[x] = 0xFF000000u | (10 * y + x);
    const auto m = mirror(strip);
    ASSERT_EQ(m.width, 6);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(at(m, 0, y), 0xFF000000u);
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(at(m, c, y), 0xFF000000u | (10 * y + 5 - c)) << c;
    }
}

TEST(Rescale, SamplesRowsInTheRatioOfTheHeights) {
    // Strip rows shaded by their number: output row r shows row r * 500 / 654.
    imaging::PixelImage strip;
    strip.allocate(kOutputWidth, kStripHeight, 32, false);
    for (int y = 0; y < kStripHeight; ++y)
        for (int x = 0; x < kOutputWidth; ++x)
            reinterpret_cast<std::uint32_t*>(strip.row(y))[x] = 0xFF000000u | std::uint32_t(y / 2);
    const auto out = rescale_rows(strip);
    for (int r : {0, 1, 100, 327, 500, 653}) {
        const double row = r * (500.0 / 654.0);
        EXPECT_NEAR(at(out, 17, r) & 0xFF, std::min(row, 499.0) / 2, 1.0) << r;
    }
}

TEST(Crop, StartsAtTheSecondRowAndColumnWithTheCentreAtTheBottom) {
    imaging::PixelImage output;
    output.allocate(kOutputWidth, kOutputHeight, 32, false);
    for (int y = 0; y < kOutputHeight; ++y)
        for (int x = 0; x < kOutputWidth; ++x)
            reinterpret_cast<std::uint32_t*>(output.row(y))[x] = std::uint32_t(y) << 16 | std::uint32_t(x);
    const auto saved = crop(output);
    // Stored row 0, the bottom of the picture, is output row 1.
    const auto* bottom = reinterpret_cast<const std::uint32_t*>(saved.stored_row(0));
    EXPECT_EQ(bottom[0], 1u << 16 | 1u);
    EXPECT_EQ(bottom[6278], 1u << 16 | 6279u);
    EXPECT_EQ(at(saved, 0, 0), 649u << 16 | 1u);  // the top row
}

// The whole strip: the logo's centre along the bottom edge, its rim along
// the top, the angle running backwards across.
TEST(LogoStrip, PutsTheCentreAtTheBottomAndMirrorsTheAngle) {
    const auto saved = logo_strip(make_logo());
    ASSERT_EQ(saved.width, kSavedWidth);
    const int bottom = kSavedHeight - 1;
    EXPECT_LE(rgb(at(saved, 3000, bottom)).b, 4);
    EXPECT_GE(rgb(at(saved, 3000, 0)).b, 240);
    // Saved column j is strip column 6281 - j: the angle (6277 - j) / 1000.
    for (int j : {0, 1000, 3138, 5000, 6270}) {
        const double a = (6277 - j) / 1000.0;
        const Rgb c = rgb(at(saved, j, 300));
        EXPECT_NEAR(c.r, 128 + 100 * std::cos(a), 4) << j;
        EXPECT_NEAR(c.g, 128 + 100 * std::sin(a), 4) << j;
    }
}

}  // namespace
}  // namespace tour::logo
