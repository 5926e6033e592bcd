#include "assets/assets.h"

#include <gtest/gtest.h>

namespace {

using namespace tour::assets;

TEST(Artwork, EverySkinHasAPictureAndAPreview) {
    for (int n = 0; n < kSkinCount; ++n) {
        const std::string name = skin_list_name(n);
        const auto jpeg = skin_picture(name);
        ASSERT_GT(jpeg.size(), 1000u) << name;
        EXPECT_EQ(jpeg[0], 0xFF);
        EXPECT_EQ(jpeg[1], 0xD8);
        EXPECT_EQ(skin_preview(name).size(), 54u + 600u * 131u) << name;
    }
    EXPECT_EQ(skin_picture("skin07").data(), find("SKINJ07").data());
    EXPECT_TRUE(skin_picture("Skin34").empty());
    EXPECT_TRUE(skin_preview("SKINJ07").empty());
}

}  // namespace
