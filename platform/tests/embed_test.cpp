/*
 * Checks that the table produced by the embedding step holds each file byte for byte, includes an
 * empty file, and answers unknown names with empty data.
 */
#include "embed_sample.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Binary mode keeps the bytes exactly as they are on disk; a file that cannot be opened gives an
// empty vector.
std::vector<std::uint8_t> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmbedFiles, BytesMatchTheSourceFileExactly) {
    auto want = read_all(std::string(TOUR_SOURCE_DIR) + "/cmake/TourHelpers.cmake");
    // Without this check, a missing source file would make the comparison below pass on empty
    // data.
    ASSERT_FALSE(want.empty());
    auto got = embed_sample::find("cmake_helpers");
    // The sizes must match first so that std::equal never reads past the end of want.
    ASSERT_EQ(got.size(), want.size());
    EXPECT_TRUE(std::equal(got.begin(), got.end(), want.begin()));
}

TEST(EmbedFiles, EmptyFileAndUnknownNames) {
    EXPECT_EQ(embed_sample::files().size(), 2u);
    // An embedded empty file and an unknown name both give empty data, so emptiness alone does not
    // show whether a name exists.
    EXPECT_TRUE(embed_sample::find("empty").empty());
    EXPECT_TRUE(embed_sample::find("missing").empty());
    // Names are matched with case.
    EXPECT_TRUE(embed_sample::find("CMAKE_HELPERS").empty());
}

}  // namespace
