// The arrow and object-marker masks: palette indices and the 8-bit bitmap
// files the artwork holds them in.
#include "player/session/masks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/byte_order.h"

namespace tour::player {
namespace {

TEST(ArrowMasks, IndicesBecomeOutlineBodyAndTransparent) {
    std::vector<std::uint8_t> idx(kMaskSize * kMaskSize, 0xFF);
    idx[0] = 0x00;
    idx[1] = 0x77;
    idx[2] = 0x12;
    const Mask m = mask_from_indices(idx);
    EXPECT_EQ(m[0], 1);
    EXPECT_EQ(m[1], 2);
    EXPECT_EQ(m[2], 0);
    EXPECT_EQ(m[3], 0);

    // The same picture as an 8-bit bitmap file with padded rows.
    std::vector<std::uint8_t> bmp(54 + 256 * 4 + 52 * 52, 0xFF);
    std::memset(bmp.data(), 0, 54);
    bmp[0] = 'B';
    bmp[1] = 'M';
    platform::put_i32(bmp, 10, 54 + 1024);
    platform::put_i32(bmp, 14, 40);
    platform::put_i32(bmp, 18, 52);
    platform::put_i32(bmp, 22, 52);
    bmp[26] = 1;
    bmp[28] = 8;
    std::memcpy(&bmp[54 + 1024], idx.data(), 3);
    EXPECT_EQ(mask_from_bmp(bmp), m);
    bmp[28] = 24;
    EXPECT_EQ(mask_from_bmp(bmp), Mask{});
    EXPECT_EQ(mask_from_bmp(std::span(bmp).first(60)), Mask{});
}

TEST(ArrowMasks, EveryArrowAndObjectPictureOfTheArtworkIsAMask) {
    for (const std::vector<Mask>& masks : {arrow_masks(), object_masks()})
        for (const Mask& m : masks) EXPECT_NE(m, Mask{});
}

}  // namespace
}  // namespace tour::player
