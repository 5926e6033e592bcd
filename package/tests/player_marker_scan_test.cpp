// The built player searches its own file for the block markers and the
// panorama separator, so none of them may stand whole in its bytes; and
// it must carry "This" as its loading-window word.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "package/loading_word.h"
#include "package/markers.h"

namespace tour::package {
namespace {

std::vector<std::uint8_t> read_all(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool contains(const std::vector<std::uint8_t>& hay, const std::string& needle) {
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

TEST(PlayerImage, HoldsNoWholeMarker) {
    const auto player = read_all(TOURPLAYER);
    ASSERT_GT(player.size(), 1000u);
    for (std::size_t i = 0; i < kBlockCount; ++i) {
        const auto marker = block_marker(static_cast<Block>(i));
        EXPECT_FALSE(contains(player, marker)) << marker;
    }
    EXPECT_FALSE(contains(player, separator_text()));
    EXPECT_FALSE(contains(player, std::string("Setup_0054_f349") + "_a287_f677"));
    // The scan itself works: a marker planted in a copy is found.
    auto planted = player;
    const auto marker = block_marker(Block::HOT);
    planted.insert(planted.begin() + static_cast<std::ptrdiff_t>(planted.size() / 2), marker.begin(),
                   marker.end());
    EXPECT_TRUE(contains(planted, marker));
}

TEST(PlayerImage, CarriesTheLoadingWord) {
    const auto player = read_all(TOURPLAYER);
    auto at = loading_word_offset(player);
    ASSERT_TRUE(at);
    EXPECT_EQ(std::string(player.begin() + static_cast<std::ptrdiff_t>(*at),
                          player.begin() + static_cast<std::ptrdiff_t>(*at + 4)),
              "This");
    EXPECT_TRUE(shows_loading_window(player));
}

}  // namespace
}  // namespace tour::package
