/*
 * Pins the naming rules by example: catalogue names at both ends of each range and just outside
 * it, the picture-name rule including names shorter than its four-plus-two pattern, and case-blind
 * comparison, which fails on differing length.
 */
#include "assets/resource_names.h"

#include <gtest/gtest.h>

namespace {

using namespace tour::assets;

TEST(ResourceNames, SkinListNames) {
    EXPECT_EQ(skin_list_name(0), "Skin00");
    EXPECT_EQ(skin_list_name(7), "Skin07");
    EXPECT_EQ(skin_list_name(16), "Skin16");
    EXPECT_EQ(skin_list_name(17), "Ovl_17");
    EXPECT_EQ(skin_list_name(33), "Ovl_33");
    EXPECT_EQ(skin_list_name(34), "");
    EXPECT_EQ(skin_list_name(-1), "");
}

TEST(ResourceNames, PictureNameRule) {
    const struct {
        const char* skin;
        const char* picture;
    } rows[] = {
        {"Skin07", "Skinj07"}, {"skin07", "skinj07"}, {"Skin16", "Skinj16"},
        {"Ovl_17", "Ovl_j17"}, {"Ovl_21", "Ovl_j21"}, {"", "j"}, {"ab", "abjab"},
    };
    for (const auto& r : rows) EXPECT_EQ(skin_picture_name(r.skin), r.picture) << r.skin;
}

TEST(ResourceNames, ComparedWithoutCase) {
    EXPECT_TRUE(same_resource_name("Skinj07", "SKINJ07"));
    EXPECT_TRUE(same_resource_name("ovl_j21", "OVL_J21"));
    EXPECT_FALSE(same_resource_name("SKINJ07", "SKINJ08"));
    EXPECT_FALSE(same_resource_name("SKINJ0", "SKINJ07"));
    EXPECT_EQ(upper("Ovl_j21"), "OVL_J21");
}

}  // namespace
