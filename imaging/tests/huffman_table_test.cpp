#include "imaging/huffman_table.h"

#include <cstring>
#include <random>

#include <jpeglib.h>
#include <gtest/gtest.h>

// libjpeg's own table builder, exported by the library though not declared
// in its public header: an independent answer to compare with.
extern "C" void jpeg_gen_optimal_table(j_compress_ptr cinfo, JHUFF_TBL* htbl, long freq[]);

namespace tour::imaging::detail {
namespace {

HuffmanTable libjpeg_table(const SymbolCounts& counts) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    JHUFF_TBL table{};
    long freq[257] = {};
    for (int i = 0; i < 256; ++i) freq[i] = static_cast<long>(counts[i]);
    jpeg_gen_optimal_table(&c, &table, freq);
    jpeg_destroy_compress(&c);
    HuffmanTable out;
    int n = 0;
    for (int i = 0; i < 16; ++i) n += out.bits[i] = table.bits[i + 1];
    out.huffval.assign(table.huffval, table.huffval + n);
    return out;
}

// Code lengths and codes rebuilt from BITS and HUFFVAL alone.
void expect_canonical_and_complete(const HuffmanTable& t, const SymbolCounts& counts) {
    std::uint32_t code = 0;
    std::size_t k = 0;
    for (int len = 1; len <= 16; ++len) {
        for (int i = 0; i < t.bits[len - 1]; ++i, ++k) {
            ASSERT_LT(k, t.huffval.size());
            std::uint8_t s = t.huffval[k];
            EXPECT_EQ(t.length[s], len);
            EXPECT_EQ(t.code[s], code);
            EXPECT_NE(code, (1u << len) - 1) << "an all-ones code for symbol " << int(s);
            ++code;
        }
        code <<= 1;
    }
    EXPECT_EQ(k, t.huffval.size());
    for (int s = 0; s < 256; ++s)
        if (counts[s]) {
            EXPECT_GT(t.length[s], 0) << "symbol " << s << " is used but has no code";
        }
}

TEST(HuffmanTable, MatchesLibjpegOnRandomAndSkewedCounts) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        SymbolCounts counts{};
        int used = 1 + static_cast<int>(rng() % 256);
        for (int i = 0; i < used; ++i) {
            int s = static_cast<int>(rng() % 256);
            // Few distinct counts make ties frequent; some rounds are Fibonacci-like
            // so that code lengths above 16 must be folded back.
            counts[s] = round % 3 == 0 ? 1 + rng() % 3 : (round % 3 == 1 ? 1ull << (rng() % 20) : rng() % 100000);
        }
        HuffmanTable ours = build_huffman_table(counts);
        HuffmanTable theirs = libjpeg_table(counts);
        ASSERT_EQ(ours.bits, theirs.bits) << "round " << round;
        ASSERT_EQ(ours.huffval, theirs.huffval) << "round " << round;
        expect_canonical_and_complete(ours, counts);
    }
}

TEST(HuffmanTable, SingleSymbolGetsAOneBitZeroCode) {
    SymbolCounts counts{};
    counts[0] = 5000;  // a flat picture: every DC difference is 0
    HuffmanTable t = build_huffman_table(counts);
    EXPECT_EQ(t.length[0], 1);
    EXPECT_EQ(t.code[0], 0);
    EXPECT_EQ(t.huffval, std::vector<std::uint8_t>{0});
    expect_canonical_and_complete(t, counts);
}

TEST(HuffmanTable, LongChainsAreFoldedToSixteenBits) {
    for (int depth : {30, 50}) {  // libjpeg itself refuses trees deeper than 32
    SymbolCounts counts{};
    std::uint64_t a = 1, b = 1;
    for (int s = 0; s < depth; ++s) {  // Fibonacci counts give a tree as deep
        counts[s] = a;
        std::uint64_t c = a + b;
        a = b;
        b = c;
    }
    HuffmanTable t = build_huffman_table(counts);
    for (int s = 0; s < depth; ++s) EXPECT_LE(t.length[s], 16);
    expect_canonical_and_complete(t, counts);
    if (depth <= 32) {
        EXPECT_EQ(t.bits, libjpeg_table(counts).bits);
    }
    }
}

}  // namespace
}  // namespace tour::imaging::detail
