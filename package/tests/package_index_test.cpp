// The one-pass index against the plain split rule, on bytes with markers
// planted at random places and across the scanning windows.
#include "package/package_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tour::package {
namespace {

// Piece k (1-based) of `bytes` split at every occurrence of `needle`.
std::vector<std::uint8_t> reference_piece(const std::vector<std::uint8_t>& bytes,
                                          const std::string& needle, std::size_t k) {
    // Starts with one empty piece, so input without the needle comes back whole as piece 1.
    std::vector<std::vector<std::uint8_t>> pieces(1);
    auto from = bytes.begin();
    for (;;) {
        auto hit = std::search(from, bytes.end(), needle.begin(), needle.end());
        // Each piece runs from the end of the previous match to the next match; the last piece
        // runs to the end of the bytes.
        pieces.back().assign(from, hit);
        if (hit == bytes.end()) break;
        from = hit + static_cast<std::ptrdiff_t>(needle.size());
        pieces.emplace_back();
    }
    // Piece 0 and any piece past the last are empty. For example, two matches give three pieces,
    // so k = 4 returns nothing.
    return k >= 1 && k <= pieces.size() ? pieces[k - 1] : std::vector<std::uint8_t>{};
}

// Random bytes overwritten with block markers, separators, a look-alike and markers across window
// edges. plant skips a text that would run past the end, and later plants can overwrite earlier
// ones, so not every planted marker survives.
std::vector<std::uint8_t> planted_bytes(std::mt19937& random, std::size_t size) {
    std::vector<std::uint8_t> b(size);
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& x : b) x = static_cast<std::uint8_t>(byte(random));
    auto plant = [&](std::size_t at, const std::string& text) {
        if (at + text.size() <= b.size()) std::copy(text.begin(), text.end(), b.begin() + at);
    };
    std::uniform_int_distribution<std::size_t> pos(0, size - 1);
    std::uniform_int_distribution<int> kind(0, kBlockCount - 1);
    for (int i = 0; i < 200; ++i) plant(pos(random), block_marker(static_cast<Block>(kind(random))));
    for (int i = 0; i < 40; ++i) plant(pos(random), separator());
    // Shares the marker prefix but names no block kind, so it must not be counted.
    plant(pos(random), "Zodev:XYZ");  // not a marker
    // Straddling the first and second scanning windows.
    for (std::size_t edge : {std::size_t(256 * 1024), std::size_t(512 * 1024)}) {
        // Starts four bytes before the 256 KiB and 512 KiB boundaries, so the marker is split
        // across two scanning windows.
        plant(edge - 4, block_marker(Block::HOT));
        plant(edge - 20, separator_text());
    }
    // Block markers are nine characters, so this one fills the last nine bytes exactly.
    plant(size - 9, block_marker(Block::ICO));  // ends exactly at the end
    return b;
}

TEST(PackageIndex, AgreesWithThePlainSplitRule) {
    std::mt19937 random(12345);
    // One size is a whole number of KiB and one has 17 extra bytes. Both run past the second
    // window edge.
    for (std::size_t size : {std::size_t(600 * 1024), std::size_t(700 * 1024 + 17)}) {
        const auto bytes = planted_bytes(random, size);
        PackageIndex index(bytes);
        for (std::size_t i = 0; i < kBlockCount; ++i) {
            const Block kind = static_cast<Block>(i);
            const std::string marker = block_marker(kind);
            const std::size_t count = index.marker_count(kind);
            // Covers k = 0 and two pieces beyond the last, which must both come back empty just as
            // in the reference.
            for (std::size_t k = 0; k <= count + 2; ++k) {
                auto got = index.piece(kind, k);
                auto want = reference_piece(bytes, marker, k);
                ASSERT_EQ(std::vector<std::uint8_t>(got.begin(), got.end()), want)
                    << marker << " piece " << k;
            }
            // single matches the length of piece 2, the bytes after the first marker.
            EXPECT_EQ(index.single(kind).size(), reference_piece(bytes, marker, 2).size());
        }
        EXPECT_GT(index.marker_count(Block::HOT), 1u);
        EXPECT_GE(index.separator_count(), 40u);
        // Separator pieces are split at the separator's text alone, without its four lead bytes.
        for (std::size_t k = 0; k <= index.separator_count() + 2; ++k) {
            auto got = index.separator_piece(k);
            ASSERT_EQ(std::vector<std::uint8_t>(got.begin(), got.end()),
                      reference_piece(bytes, separator_text(), k))
                << "separator piece " << k;
        }
    }
}

TEST(PackageIndex, EmptyAndMarkerlessInput) {
    PackageIndex empty{std::span<const std::uint8_t>()};
    EXPECT_TRUE(empty.piece(Block::SKN, 1).empty());
    EXPECT_TRUE(empty.single(Block::SKN).empty());
    EXPECT_EQ(empty.background_sound_count(), 0u);
    EXPECT_FALSE(empty.options());

    std::vector<std::uint8_t> plain(5000, 'a');
    PackageIndex index(plain);
    // With no marker, piece 1 is all 5000 bytes. payload of piece 1 is still empty, so payload
    // needs more than piece alone.
    EXPECT_EQ(index.piece(Block::SND, 1).size(), plain.size());  // piece 1 is everything
    EXPECT_TRUE(index.payload(Block::SND, 1).empty());
    EXPECT_TRUE(index.embedded_panorama(1).empty());
    EXPECT_TRUE(index.payload(Block::SND, 0).empty());
    // options reads the trailing 3216 bytes, the size of the options record, so any input at least
    // that long yields one.
    EXPECT_TRUE(index.options());  // any 3216 trailing bytes are a record
}

}  // namespace
}  // namespace tour::package
