/*
 * Tests reading a logo into a 1000 x 1000 picture and writing its strip. A square of exactly 1000
 * is taken as it is, and other squares are scaled with a status note. Non-square, too small or
 * undecodable input is refused with an empty image, and a refused logo writes no file. The
 * pictures are built in memory and encoded as JPEG by the shared test helpers.
 */
#include "logo/logo_picture.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"
#include "logo/logo_transform.h"
#include "test_logo.h"

namespace tour::logo {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Opaque picture split down the middle: columns left of width / 2 are `left` and the rest `right`,
// so after scaling each half should keep its colour.
imaging::PixelImage flat(int width, int height, std::uint32_t left, std::uint32_t right) {
    imaging::PixelImage image;
    image.allocate(width, height, 32, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) reinterpret_cast<std::uint32_t*>(image.row(y))[x] = x < width / 2 ? left : right;
    return image;
}

TEST(ReadLogo, TakesASquareOf1000AsItIs) {
    const LogoPicture logo = read_logo(jpeg_of(make_logo()));
    EXPECT_EQ(logo.outcome, LogoPicture::Outcome::kReady);
    // A logo used as it is carries an empty status, and its rows are stored top first.
    EXPECT_EQ(logo.status, "");
    EXPECT_EQ(logo.image.width, 1000);
    EXPECT_FALSE(logo.image.bottom_up);
    EXPECT_TRUE(logo.usable());
}

TEST(ReadLogo, RefusesWhatIsNotSquareOrTooSmall) {
    const struct {
        std::vector<std::uint8_t> bytes;
        const char* status;
    } cases[] = {
        {jpeg_of(flat(999, 1000, 0xFFFF0000u, 0xFF0000FFu)), " Inadmissible size of the image: 999x1000"},
        {jpeg_of(flat(1000, 999, 0xFFFF0000u, 0xFF0000FFu)), " Inadmissible size of the image: 1000x999"},
        {jpeg_of(flat(99, 99, 0xFFFF0000u, 0xFF0000FFu)), " Inadmissible size of the image: 99x99"},
        {std::vector<std::uint8_t>(100, 0x55), " Inadmissible size of the image: 0x0"},
        {{}, " Inadmissible size of the image: 0x0"},
    };
    // A side of 999 in either direction, a 99-pixel square, 100 bytes that do not decode and no
    // bytes at all are each refused; input that does not decode reports its size as 0x0.
    for (const auto& c : cases) {
        const LogoPicture logo = read_logo(c.bytes);
        EXPECT_EQ(logo.outcome, LogoPicture::Outcome::kWrongSize);
        EXPECT_EQ(logo.status, c.status);
        EXPECT_TRUE(logo.image.empty());
    }
}

TEST(ReadLogo, ScalesAnyOtherSquareTo1000) {
    const LogoPicture logo = read_logo(jpeg_of(flat(800, 800, 0xFFFF0000u, 0xFF0000FFu)));
    ASSERT_EQ(logo.outcome, LogoPicture::Outcome::kScaled);
    EXPECT_EQ(logo.status, " Scaled from 800x800 to 1000x1000");
    ASSERT_EQ(logo.image.width, 1000);
    ASSERT_EQ(logo.image.height, 1000);
    // Row 500 at column 200 lies in the red half and at column 800 in the blue half, both far from
    // the seam at 500, so each must stay within 8 of its colour.
    EXPECT_LE(distance(rgb(reinterpret_cast<const std::uint32_t*>(logo.image.row(500))[200]), {255, 0, 0}), 8);
    EXPECT_LE(distance(rgb(reinterpret_cast<const std::uint32_t*>(logo.image.row(500))[800]), {0, 0, 255}), 8);

    // A larger logo is filtered: its one-pixel checkerboard becomes an even grey.
    imaging::PixelImage board;
    board.allocate(3000, 3000, 32, false);
    for (int y = 0; y < 3000; ++y)
        for (int x = 0; x < 3000; ++x)
            reinterpret_cast<std::uint32_t*>(board.row(y))[x] = (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u;
    // Quality 100 keeps the one-pixel board sharp in the JPEG. Going from 3000 to 1000, each
    // output pixel covers three source pixels a side.
    const LogoPicture big = read_logo(jpeg_of(board, 100));
    ASSERT_EQ(big.outcome, LogoPicture::Outcome::kScaled);
    // Grid steps of 131 and 97 spread the samples over the inner picture; green must lie within 12
    // of the mid grey 128.
    for (int y = 100; y < 900; y += 131)
        for (int x = 100; x < 900; x += 97) EXPECT_NEAR(rgb(reinterpret_cast<const std::uint32_t*>(big.image.row(y))[x]).g, 128, 12);
}

TEST(WriteLogoStrip, WritesTheStripAndNothingForARefusedPicture) {
    const fs::path dir = fs::temp_directory_path() / ("logo_picture_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const LogoPicture refused = read_logo(jpeg_of(flat(999, 1000, 0xFFFF0000u, 0xFF0000FFu)));
    // The refusal comes back as kCannotRead with the square-only note, and no file is left behind.
    const imaging::ImageWrite none = write_logo_strip(refused, dir / "refused.jpg");
    EXPECT_EQ(none.outcome, imaging::ImageWrite::Outcome::kCannotRead);
    EXPECT_EQ(none.message, kSquareOnly);
    EXPECT_FALSE(fs::exists(dir / "refused.jpg"));

    EXPECT_TRUE(write_logo_strip(read_logo(jpeg_of(make_logo())), dir / "strip.jpg").ok());
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(imaging::read_file_bytes(dir / "strip.jpg", bytes));
    // Only the picture's size is read back: 6279 x 649, the saved width and height.
    const auto size = imaging::picture_size(bytes);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 6279);
    EXPECT_EQ(size->height, 649);
    // The extension is added only when the name has none; an existing one is kept whatever its
    // case.
    EXPECT_EQ(with_logo_extension("/a/logo"), fs::path("/a/logo.jpg"));
    EXPECT_EQ(with_logo_extension("/a/logo.JPEG"), fs::path("/a/logo.JPEG"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tour::logo
