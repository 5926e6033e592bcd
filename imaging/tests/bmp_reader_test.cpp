#include <algorithm>

#include <gtest/gtest.h>

#include "imaging/decode_picture.h"

namespace tour::imaging {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A BMP with a 40-byte info header (or the 12-byte OS/2 one), then the
// masks or palette (`table`), then the pixel data.
Bytes bmp(int w, int h, int bits, std::uint32_t compression, const Bytes& table, const Bytes& data,
          bool core = false) {
    std::size_t header = core ? 12 : 40;
    std::size_t offset = 14 + header + table.size();
    Bytes b(offset, 0);
    b[0] = 'B', b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(offset + data.size()));
    put32(b, 10, static_cast<std::uint32_t>(offset));
    put32(b, 14, static_cast<std::uint32_t>(header));
    if (core) {
        b[18] = static_cast<std::uint8_t>(w), b[20] = static_cast<std::uint8_t>(h), b[22] = 1,
        b[24] = static_cast<std::uint8_t>(bits);
    } else {
        put32(b, 18, static_cast<std::uint32_t>(w));
        put32(b, 22, static_cast<std::uint32_t>(h));
        b[26] = 1, b[28] = static_cast<std::uint8_t>(bits);
        put32(b, 30, compression);
    }
    std::copy(table.begin(), table.end(), b.begin() + static_cast<std::ptrdiff_t>(14 + header));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Palette entries blue, green, red, 0: index i is (i * 10, i * 20, i * 30).
Bytes palette(int n, int entry = 4) {
    Bytes p;
    for (int i = 0; i < n; ++i) {
        p.push_back(static_cast<std::uint8_t>(i * 10));
        p.push_back(static_cast<std::uint8_t>(i * 20));
        p.push_back(static_cast<std::uint8_t>(i * 30));
        if (entry == 4) p.push_back(0);
    }
    return p;
}

// Picture (x, y from the top) as 0xRRGGBB.
std::uint32_t rgb_at(const PixelImage& img, int x, int y) {
    const std::uint8_t* p = img.row(y) + 4 * x;
    return (std::uint32_t{p[2]} << 16) | (p[1] << 8) | p[0];
}

std::uint32_t pal(int i) { return static_cast<std::uint32_t>((i * 30 & 0xFF) << 16 | (i * 20 & 0xFF) << 8 | (i * 10 & 0xFF)); }

TEST(BmpReader, EveryAcceptedKindDecodes) {
    struct Case {
        const char* name;
        Bytes file;
        int width, height;
        std::vector<std::uint32_t> expected;  // top row first
    } cases[] = {
        // Rows bottom first, each padded to 4 bytes.
        {"1 bit", bmp(3, 2, 1, 0, palette(2), {0b01000000, 0, 0, 0, 0b10100000, 0, 0, 0}), 3, 2,
         {pal(1), pal(0), pal(1), pal(0), pal(1), pal(0)}},
        {"4 bits", bmp(3, 1, 4, 0, palette(16), {0x1F, 0x20, 0, 0}), 3, 1, {pal(1), pal(15), pal(2)}},
        {"8 bits", bmp(2, 2, 8, 0, palette(256), {3, 4, 0, 0, 5, 6, 0, 0}), 2, 2, {pal(5), pal(6), pal(3), pal(4)}},
        {"8 bits, OS/2 header", bmp(2, 1, 8, 0, palette(256, 3), {7, 9, 0, 0}, true), 2, 1, {pal(7), pal(9)}},
        {"index past the palette", bmp(2, 1, 8, 0, palette(2), {1, 200, 0, 0}), 2, 1, {pal(1), 0}},
        {"16 bits 5-5-5", bmp(2, 1, 16, 0, {}, {0x00, 0x7C, 0x1F, 0x00}), 2, 1, {0xFF0000, 0x0000FF}},
        {"16 bits 5-6-5 masks",
         bmp(2, 1, 16, 3, {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}, {0xE0, 0x07, 0x00, 0xF8}), 2, 1,
         {0x00FF00, 0xFF0000}},
        {"24 bits", bmp(1, 2, 24, 0, {}, {1, 2, 3, 0, 4, 5, 6, 0}), 1, 2, {0x060504, 0x030201}},
        {"32 bits", bmp(2, 1, 32, 0, {}, {1, 2, 3, 99, 4, 5, 6, 99}), 2, 1, {0x030201, 0x060504}},
        // RLE8: a run of 3 of index 2, a literal 4, 5, 6 (padded), end of
        // line; then a move 1 right, a run of 1; end of picture.
        {"RLE8", bmp(6, 2, 8, 1, palette(8), {3, 2, 0, 3, 4, 5, 6, 0, 0, 0, 0, 2, 1, 0, 1, 7, 0, 1}), 6, 2,
         {0, pal(7), 0, 0, 0, 0, pal(2), pal(2), pal(2), pal(4), pal(5), pal(6)}},
        // RLE4: a run of 3 alternating 1 and 2, a literal 3, 4, 5 (the last
        // falls past the row and is dropped); end of picture.
        {"RLE4", bmp(5, 1, 4, 2, palette(16), {3, 0x12, 0, 3, 0x34, 0x50, 0, 1}), 5, 1,
         {pal(1), pal(2), pal(1), pal(3), pal(4)}},
    };
    for (const Case& c : cases) {
        auto img = decode_picture(c.file, PixelFormat{32, false});
        ASSERT_TRUE(img) << c.name;
        ASSERT_EQ(img->width, c.width) << c.name;
        ASSERT_EQ(img->height, c.height) << c.name;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                EXPECT_EQ(rgb_at(*img, x, y), c.expected[static_cast<std::size_t>(y * c.width + x)])
                    << c.name << " at " << x << "," << y;
    }
}

TEST(BmpReader, HostileHeadersAreRefused) {
    const Bytes rows = {1, 2, 3, 0};
    Bytes huge_height = bmp(1, 1, 24, 0, {}, rows);
    put32(huge_height, 22, 0x7FFFFFFF);  // more rows than the file holds
    Bytes bad_offset = bmp(1, 1, 24, 0, {}, rows);
    put32(bad_offset, 10, 0xFFFFFFF0);
    Bytes min_height = bmp(1, 1, 24, 0, {}, rows);
    put32(min_height, 22, 0x80000000);  // -2^31 rows
    Bytes huge_width = bmp(1, 1, 32, 0, {}, rows);
    put32(huge_width, 18, 0x7FFFFFFF);
    const Bytes bad[] = {
        bmp(0, 1, 24, 0, {}, rows),          // no width
        bmp(1, 1, 7, 0, {}, rows),           // no such depth
        bmp(1, 1, 24, 1, {}, rows),          // RLE8 needs 8 bits
        bmp(1, 1, 24, 9, {}, rows),          // unknown compression
        bmp(1, 1, 24, 3, {}, rows),          // masks need 16 or 32 bits
        huge_height, bad_offset, min_height, huge_width,
        Bytes{'B', 'M', 0, 0},
    };
    for (const Bytes& b : bad) {
        EXPECT_FALSE(decode_picture(b, PixelFormat{24, false}));
        EXPECT_FALSE(picture_size(b));
    }
}

}  // namespace
}  // namespace tour::imaging
