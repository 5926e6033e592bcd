// The tour's map picture: no map, a map that does not decode, a map.
#include "player/session/tour_map_picture.h"

#include <gtest/gtest.h>

#include <vector>

#include "imaging/jpeg_encoder.h"

namespace tour::player {
namespace {

// A noisy 300 x 200 picture, so that its JPEG is well over 1,000 bytes.
std::vector<std::uint8_t> map_jpeg() {
    imaging::PixelImage image;
    EXPECT_TRUE(image.allocate(300, 200, 32, false));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            reinterpret_cast<std::uint32_t*>(image.row(y))[x] = 0xFF000000u | static_cast<std::uint32_t>(x * 7919 + y * 104729);
    std::vector<std::uint8_t> out;
    EXPECT_TRUE(imaging::encode_jpeg(imaging::source_of(image), 90, out));
    return out;
}

TEST(TourMapPicture, NoMapAMapThatDoesNotDecodeAndAMap) {
    const std::vector<std::uint8_t> jpeg = map_jpeg();
    ASSERT_GT(jpeg.size(), kMapPictureMinimum);

    EXPECT_EQ(decode_tour_map({}).outcome, MapOutcome::None);
    // A small picture is no map however well it decodes.
    EXPECT_EQ(decode_tour_map(std::span(jpeg).first(kMapPictureMinimum)).outcome, MapOutcome::None);

    std::vector<std::uint8_t> broken = jpeg;
    std::fill(broken.begin(), broken.begin() + 4, 0);
    const TourMapPicture unreadable = decode_tour_map(broken);
    EXPECT_EQ(unreadable.outcome, MapOutcome::Unreadable);
    EXPECT_EQ(unreadable.message, "The tour map cannot be shown");
    EXPECT_EQ(unreadable.size(), (MapSize{0, 0}));

    const TourMapPicture map = decode_tour_map(jpeg);
    ASSERT_EQ(map.outcome, MapOutcome::Ready);
    EXPECT_EQ(map.size(), (MapSize{300, 200}));
    EXPECT_EQ(map.image->bits_per_pixel, 32);
    EXPECT_FALSE(map.image->bottom_up);
}

}  // namespace
}  // namespace tour::player
