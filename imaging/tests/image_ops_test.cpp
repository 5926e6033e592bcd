#include "imaging/image_ops.h"

#include <random>
#include <unistd.h>

#include <gtest/gtest.h>

#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"
#include "imaging/jpeg_encoder.h"
#include "imaging/tests/test_pictures.h"

namespace tour::imaging {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::Rgb;
using testing::RgbPicture;

PixelImage image_of(const RgbPicture& p) {
    PixelImage img;
    img.allocate(p.width, p.height, 32, false);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            Rgb c = p.at(x, y);
            img.pixels32()[static_cast<std::size_t>(y) * p.width + x] = 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b;
        }
    return img;
}

std::vector<std::uint32_t> random_pixels(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint32_t> v(n);
    for (auto& p : v) p = rng();
    return v;
}

TEST(ImageOps, MirrorPutsTheLeftHalfOnTheRight) {
    RgbPicture half = testing::make_picture(8, 3, [](int x, int y) {
        return x < 4 ? Rgb{255, 255, 255} : Rgb{0, 0, static_cast<std::uint8_t>(y)};
    });
    PixelImage m = MirrorForViewer(image_of(half));
    ASSERT_EQ(m.width, 8);
    EXPECT_TRUE(m.bottom_up);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x) {
            std::uint32_t p = reinterpret_cast<const std::uint32_t*>(m.row(y))[x];
            EXPECT_EQ(p & 0xFFFFFF, x >= 4 ? 0xFFFFFFu : static_cast<std::uint32_t>(y)) << x << "," << y;
        }
    // Rows bottom first: the first stored row is the picture's bottom row.
    EXPECT_EQ(m.pixels32()[0] & 0xFF, 2u);
}

TEST(ImageOps, BoxAverageRunsForwardInPlace) {
    // Width 2, three rows; positions past the end read as black.
    std::vector<std::uint32_t> p = {0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
    BoxAverage2x2(p.data(), p.size(), 2);
    // p0 = (4 + 8 + 16 + 32) / 4 = 15; p1 = (8 + 16 + 32 + 64) / 4 = 30 (the
    // right and lower samples are still old values); p3 = (32 + 64 + 128 +
    // black) / 4 = 56; p5 = (128 + three blacks) / 4 = 32.
    EXPECT_EQ(p, (std::vector<std::uint32_t>{15, 30, 60, 56, 48, 32}));
    // Lanes add without carrying into each other.
    std::vector<std::uint32_t> lanes = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    BoxAverage2x2(lanes.data(), lanes.size(), 2);
    EXPECT_EQ(lanes[0], 0xFFFFFFFFu);
    EXPECT_EQ(lanes[3], 0x3F3F3F3Fu);
}

TEST(ImageOps, BlurMatchesItsReferenceAndLeavesEdgeRowsAlone) {
    struct Size {
        std::size_t w, h;
    } sizes[] = {{1, 5}, {2, 4}, {3, 3}, {4, 3}, {5, 7}, {7, 4}, {8, 3}, {9, 5}, {13, 6}, {64, 9}, {333, 17}, {480, 216}};
    for (auto [w, h] : sizes) {
        auto a = random_pixels(w * h, static_cast<unsigned>(w * 31 + h));
        auto b = a;
        const auto original = a;
        auto c = a;
        for (int pass = 0; pass < 10; ++pass) {
            BlurPass(a.data(), a.size(), w);
            blur_pass_reference(b.data(), b.size(), w);
        }
        ASSERT_EQ(a, b) << w << "x" << h;
        blur_passes(c.data(), c.size(), w, 10);
        ASSERT_EQ(c, b) << w << "x" << h << " in one sweep";
        for (std::size_t x = 0; x < w; ++x) {
            EXPECT_EQ(a[x], original[x]);
            EXPECT_EQ(a[(h - 1) * w + x], original[(h - 1) * w + x]);
        }
    }
}

TEST(ImageOps, BlurUsesAlreadyBlurredLeftAndUpperSamples) {
    // 3 x 3, only the centre row is blurred; its first pixel's left neighbour
    // is the last pixel of the first row.
    std::vector<std::uint32_t> p = {0, 0, 80, 8, 16, 24, 0, 0, 0};
    blur_pass_reference(p.data(), p.size(), 3);
    // p3 = (self 8 + left p2 80 + right 16 + above 0 + above-right 0 +
    //       below-left p5 24 + below 0 + below-right 0) / 8 = 16
    // p4 = (16 + left 16 (blurred) + 24 + 0 + above-right p2 80 + 0 + 0 + 0) / 8 = 17
    // p5 = (24 + left 17 (blurred) + right p6 0 + above p2 80 + above-right
    //       p3 16 (blurred) + 0 + 0 + past the end 0) / 8 = 17
    EXPECT_EQ(p[3], 16u);
    EXPECT_EQ(p[4], 17u);
    EXPECT_EQ(p[5], 17u);
}

TEST(ImageOps, FadeGivesNeutralGrey) {
    std::vector<std::uint32_t> p = {0x00000000, 0xFFFFFFFF, 0x12345678};
    FadeToMonochrome(p.data(), p.data(), p.size());
    unsigned g = (0x78 + 0x56 + 0x34 + 255) / 4;
    EXPECT_EQ(p, (std::vector<std::uint32_t>{0x3F3F3F, 0xFFFFFF, g | g << 8 | g << 16}));
}

TEST(ImageOps, ThumbnailSteps) {
    // Column c and row r of the source are coded into the pixel.
    auto coded = [](int w, int h) {
        PixelImage img;
        img.allocate(w, h, 32, false);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.pixels32()[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint32_t>(x) * 4 << 12 | static_cast<std::uint32_t>(y) * 4;
        return img;
    };
    // 6000 x 3000: steps 12 and 13. Before the box filter the top-left output
    // pixel samples column 12 and row 13 (counted from 1).
    PixelImage pano = coded(6000, 3000);
    PixelImage thumb = thumbnail_of(pano);
    ASSERT_EQ(thumb.width, 480);
    ASSERT_EQ(thumb.height, 216);
    EXPECT_TRUE(thumb.bottom_up);
    // The last stored pixel is the top-right one, which the box filter
    // averages with black only: (v + 0 + 0 + 0) / 4 in each lane.
    std::uint32_t sampled = static_cast<std::uint32_t>(12 * 480 - 1) * 4 << 12 | static_cast<std::uint32_t>(13 - 1) * 4;
    std::uint32_t expect = 0;
    for (int k = 0; k < 4; ++k) expect |= (((sampled >> (8 * k)) & 0xFF) / 4) << (8 * k);
    EXPECT_EQ(thumb.pixels32()[480 * 216 - 1], expect);

    // Narrower than 480: still a whole thumbnail, every sample in bounds.
    PixelImage small = coded(100, 50);
    PixelImage t2 = thumbnail_of(small);
    ASSERT_EQ(t2.width, 480);
}

class ViewerImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("viewer_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ViewerImagesTest, WritesFrontPreloadAndThumbnail) {
    RgbPicture pano = testing::make_picture(512, 256, [](int x, int y) {
        return x < 256 ? Rgb{250, 250, 250} : Rgb{static_cast<std::uint8_t>(y), 10, 10};
    });
    fs::path file = dir / "pano.jpg";
    ASSERT_TRUE(write_jpeg_file(file, source_of(image_of(pano)), 95).ok());
    ASSERT_TRUE(write_viewer_images(file, dir).ok());
    ASSERT_TRUE(MakeThumbnail(file, dir / "thumb.jpg").ok());

    RgbPicture front, preload, thumb;
    Bytes bytes;
    ASSERT_TRUE(read_file_bytes(dir / "front.jpg", bytes));
    ASSERT_TRUE(testing::libjpeg_decode(bytes, front));
    EXPECT_EQ(front.width, 512);
    EXPECT_GT(front.at(400, 100).r, 230);  // white half now on the right
    EXPECT_LT(front.at(100, 100).g, 40);
    ASSERT_TRUE(read_file_bytes(dir / "preload.jpg", bytes));
    ASSERT_TRUE(testing::libjpeg_decode(bytes, preload));
    EXPECT_EQ(preload.height, 256);
    Rgb grey = preload.at(300, 128);
    EXPECT_NEAR(grey.r, grey.g, 3);
    EXPECT_NEAR(grey.g, grey.b, 3);
    ASSERT_TRUE(read_file_bytes(dir / "thumb.jpg", bytes));
    ASSERT_TRUE(testing::libjpeg_decode(bytes, thumb));
    EXPECT_EQ(thumb.width, 480);
    EXPECT_EQ(thumb.height, 216);

    EXPECT_EQ(write_viewer_images(dir / "missing.jpg", dir).outcome, ImageWrite::Outcome::kCannotRead);
    EXPECT_EQ(MakeThumbnail(dir / "front.jpg", dir / "no" / "thumb.jpg").outcome, ImageWrite::Outcome::kCannotWrite);
}

}  // namespace
}  // namespace tour::imaging
