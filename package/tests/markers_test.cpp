/*
 * Checks that the block markers and the panorama separator, which are joined from pieces at run
 * time, come out as the expected full strings and sizes.
 */
#include "package/markers.h"

#include <gtest/gtest.h>

namespace tour::package {
namespace {

TEST(Markers, PiecesJoinToTheRealMarkers) {
    const char* expected[] = {"Zodev:SKN", "Zodev:SND", "Zodev:BGS", "Zodev:YAW",
                              "Zodev:HOM", "Zodev:LST", "Zodev:MAP", "Zodev:LOP",
                              "Zodev:HOT", "Zodev:AVI", "Zodev:ICO", "Zodev:NAM"};
    for (std::size_t i = 0; i < kBlockCount; ++i) {
        EXPECT_EQ(block_marker(static_cast<Block>(i)), expected[i]);
        // The letters are everything after the first six characters of the marker.
        EXPECT_EQ(block_letters(static_cast<Block>(i)), std::string(expected[i]).substr(6));
    }
}

TEST(Markers, SeparatorIsFourLeadBytesAndTheText) {
    EXPECT_EQ(separator_text(), "V.e.l.m.o.r Q.u.a.d.r.i.l.o.s");
    EXPECT_EQ(separator_text().size(), kSeparatorTextSize);
    const std::string sep = separator();
    ASSERT_EQ(sep.size(), kSeparatorSize);
    // The lead bytes include a zero byte, so the expected string is built with an explicit length
    // of 4.
    EXPECT_EQ(sep.substr(0, 4), std::string("\x07\x01\x00\x10", 4));
    EXPECT_EQ(sep.substr(4), separator_text());
}

}  // namespace
}  // namespace tour::package
