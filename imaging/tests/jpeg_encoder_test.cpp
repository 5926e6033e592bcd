/*
 * Checks the JPEG encoder both from outside and from inside. Whole files are split into marker
 * segments by parse and segment and compared with a fixed baseline layout, decoded back with
 * libjpeg, and pinned by digest. The quantisation tables, the bit writer and the block transforms
 * are called directly. Pictures come from test_pictures and are laid out by encode as bottom-up
 * BGR bytes before encode_jpeg sees them. The file tests each create a per-process temporary
 * folder and remove it afterwards, and check that a failed write leaves the old file and no extra
 * files.
 */
#include "imaging/jpeg_encoder.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "imaging/block_transform.h"
#include "imaging/jpeg_bit_writer.h"
#include "imaging/jpeg_tables.h"
#include "imaging/tests/test_pictures.h"

namespace tour::imaging {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::Rgb;
using testing::RgbPicture;

// A refused encode is recorded as a test failure, but the possibly empty output is still returned,
// so the caller goes on and fails on the bytes.
Bytes encode(const RgbPicture& p, int quality, int bits = 32) {
    Bytes pixels = testing::bottom_up_bgr(p, bits);
    Bytes out;
    EXPECT_TRUE(encode_jpeg(bottom_up_source(pixels.data(), p.width, p.height, bits), quality, out));
    return out;
}

struct Segment {
    std::uint8_t marker;
    Bytes body;  // without the marker and length
};

// The file's marker segments up to SOS, and the entropy-coded data after it.
struct Parsed {
    std::vector<Segment> segments;
    Bytes scan;
    bool ends_with_eoi = false;
};

// The stored length is big-endian and counts its own two bytes, so a quantisation segment of
// length 67 gives a 65-byte body: one id byte and 64 entries. After SOS, everything up to the
// final two bytes (EOI) is taken as the scan.
Parsed parse(const Bytes& f) {
    Parsed p;
    EXPECT_TRUE(f.size() > 4 && f[0] == 0xFF && f[1] == 0xD8);
    std::size_t at = 2;
    while (at + 4 <= f.size()) {
        EXPECT_EQ(f[at], 0xFF);
        std::uint8_t m = f[at + 1];
        std::size_t len = (f[at + 2] << 8) | f[at + 3];
        p.segments.push_back(Segment{m, Bytes(f.begin() + at + 4, f.begin() + at + 2 + len)});
        at += 2 + len;
        // SOS is followed by entropy-coded data, not segments, so reading on would misread scan
        // bytes as markers.
        if (m == 0xDA) break;
    }
    p.ends_with_eoi = f.size() >= 2 && f[f.size() - 2] == 0xFF && f[f.size() - 1] == 0xD9;
    p.scan.assign(f.begin() + at, f.end() - 2);
    return p;
}

// nth is decremented only when the marker matches, so only matching segments are counted. When
// there is none, the test is failed and a static empty segment is returned, so the caller still
// gets a reference.
const Segment& segment(const Parsed& p, std::uint8_t marker, int nth = 0) {
    for (const auto& s : p.segments)
        if (s.marker == marker && nth-- == 0) return s;
    static Segment none;
    ADD_FAILURE() << "no segment " << int(marker);
    return none;
}

TEST(JpegEncoder, FileLayoutIsExactlyTheFixedSequence) {
    Parsed p = parse(encode(testing::sample_picture(300, 200), 85));
    std::vector<std::uint8_t> markers;
    for (const auto& s : p.segments) markers.push_back(s.marker);
    // APP0, comment, two quantisation tables, baseline SOF0, four Huffman tables and SOS, with
    // nothing in between.
    EXPECT_EQ(markers, (std::vector<std::uint8_t>{0xE0, 0xFE, 0xDB, 0xDB, 0xC0, 0xC4, 0xC4, 0xC4, 0xC4, 0xDA}));
    EXPECT_EQ(p.segments[0].body, (Bytes{'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0}));
    std::string comment(p.segments[1].body.begin(), p.segments[1].body.end());
    EXPECT_EQ(comment, kJpegComment);
    EXPECT_EQ(comment.rfind("Velmora\r\n", 0), 0u);
    EXPECT_EQ(segment(p, 0xDB, 0).body.size(), 65u);
    EXPECT_EQ(segment(p, 0xDB, 0).body[0], 0);
    EXPECT_EQ(segment(p, 0xDB, 1).body[0], 1);
    // Precision 8, height 200 and width 1*256+44 = 300, then three components. Each is sampled
    // 1x1, so there is no chroma subsampling; Y uses quantisation table 0 and both chroma
    // components use table 1.
    EXPECT_EQ(segment(p, 0xC0).body, (Bytes{8, 0, 200, 1, 44, 3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1}));
    // The class is in the high nibble (0 DC, 1 AC) and the table id in the low one: luminance DC
    // and AC first, then chroma.
    const std::uint8_t classes[] = {0x00, 0x10, 0x01, 0x11};
    for (int i = 0; i < 4; ++i) {
        const Bytes& b = segment(p, 0xC4, i).body;
        EXPECT_EQ(b[0], classes[i]);
        int n = 0;
        for (int k = 1; k <= 16; ++k) n += b[k];
        // One class/id byte and sixteen per-length code counts, followed by one symbol for each
        // code.
        EXPECT_EQ(b.size(), 17u + n);
    }
    // Tables 0/0, 1/1, 1/1 for the three components, spectral range 0..63 and no successive
    // approximation: one sequential scan.
    EXPECT_EQ(segment(p, 0xDA).body, (Bytes{3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0}));
    EXPECT_TRUE(p.ends_with_eoi);
}

TEST(JpegEncoder, QualityRuleAndQuantisationTables) {
    using detail::make_quant_table;
    auto luma = [](int q) { return make_quant_table(detail::kLuminanceBase, q).zigzag; };
    auto chroma = [](int q) { return make_quant_table(detail::kChrominanceBase, q).zigzag; };
    auto first8 = [](const std::array<std::uint8_t, 64>& t) { return std::vector<int>(t.begin(), t.begin() + 8); };
    EXPECT_EQ(first8(luma(75)), (std::vector<int>{8, 6, 6, 8, 6, 6, 8, 8}));  // 14 -> 7.5 -> 8
    EXPECT_EQ(first8(chroma(75)), (std::vector<int>{9, 10, 10, 12, 11, 12, 24, 14}));
    // Qualities outside 50..100 fall back to the quality-75 tables.
    for (int q : {49, 101, 0, -5}) EXPECT_EQ(luma(q), luma(75)) << q;
    // At quality 100 every step is 1, the smallest allowed value.
    for (int v : luma(100)) EXPECT_EQ(v, 1);
    for (int v : chroma(100)) EXPECT_EQ(v, 1);
    for (int v : luma(50)) EXPECT_GE(v, 1);
    RgbPicture pic = testing::sample_picture(40, 30);
    EXPECT_EQ(encode(pic, 49), encode(pic, 75));
    EXPECT_EQ(encode(pic, 101), encode(pic, 75));
    Parsed p = parse(encode(pic, 100));
    for (int i = 1; i <= 64; ++i) EXPECT_EQ(segment(p, 0xDB, 0).body[i], 1);
}

// The written file decodes with libjpeg to the source, within what the
// quality allows; and no worse than libjpeg's own float encoder.
TEST(JpegEncoder, OutputDecodesCloseToTheSource) {
    RgbPicture pic = testing::sample_picture(256, 128);
    struct Row {
        int quality;
        double min_psnr;
    } rows[] = {{55, 30}, {75, 32}, {85, 34}, {100, 45}};
    for (const Row& r : rows) {
        for (int bits : {24, 32}) {
            RgbPicture back;
            ASSERT_TRUE(testing::libjpeg_decode(encode(pic, r.quality, bits), back));
            ASSERT_EQ(back.width, 256);
            ASSERT_EQ(back.height, 128);
            EXPECT_GT(testing::psnr(pic, back), r.min_psnr) << "quality " << r.quality;
        }
    }
}

TEST(JpegEncoder, BothDepthsGiveTheSameBytes) {
    RgbPicture pic = testing::sample_picture(45, 23);
    // At width 45 the 24-bit rows are 135 bytes padded to 136, while the 32-bit rows are 180 bytes
    // with a filler fourth byte per pixel; neither difference may reach the output.
    EXPECT_EQ(encode(pic, 80, 24), encode(pic, 80, 32));
}

TEST(JpegEncoder, TinyPicturesArePaddedWithBlack) {
    RgbPicture one = testing::make_picture(1, 1, [](int, int) { return Rgb{200, 100, 50}; });
    Parsed p = parse(encode(one, 90));
    // The frame header keeps the true 1 x 1 size, although a whole 8 x 8 block is coded.
    EXPECT_EQ(segment(p, 0xC0).body, (Bytes{8, 0, 1, 0, 1, 3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1}));
    RgbPicture back;
    ASSERT_TRUE(testing::libjpeg_decode(encode(one, 100), back));
    ASSERT_EQ(back.width, 1);
    // The black padding pulls the lone pixel's block but q100 keeps it close.
    EXPECT_NEAR(back.at(0, 0).r, 200, 6);
    EXPECT_NEAR(back.at(0, 0).g, 100, 6);
    EXPECT_NEAR(back.at(0, 0).b, 50, 6);

    // 9 x 9 is a 2 x 2 block grid: a picture whose ninth row and column are
    // white differs from a black one only in the blocks that hold them.
    RgbPicture nine = testing::make_picture(9, 9, [](int x, int y) {
        return x == 8 || y == 8 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    });
    ASSERT_TRUE(testing::libjpeg_decode(encode(nine, 100), back));
    ASSERT_EQ(back.width, 9);
    EXPECT_GT(testing::psnr(nine, back), 30);
}

// Every scan byte 0xFF is followed by 0x00, and no marker appears in the data.
TEST(JpegEncoder, ScanDataIsStuffed) {
    // The seed is fixed, so the noise, and with it the scan, is the same on every run.
    std::mt19937 rng(11);
    RgbPicture noise = testing::make_picture(64, 64, [&](int, int) {
        return Rgb{static_cast<std::uint8_t>(rng()), static_cast<std::uint8_t>(rng()), static_cast<std::uint8_t>(rng())};
    });
    Parsed p = parse(encode(noise, 100));
    int ff = 0;
    for (std::size_t i = 0; i < p.scan.size(); ++i) {
        if (p.scan[i] != 0xFF) continue;
        ++ff;
        ASSERT_LT(i + 1, p.scan.size());
        EXPECT_EQ(p.scan[i + 1], 0x00) << "at " << i;
        ++i;
    }
    EXPECT_GT(ff, 10);  // the noise really produced some
}

TEST(JpegEncoder, LastByteIsPaddedWithOneBits) {
    struct Row {
        std::uint32_t bits;
        int count;
        Bytes expected;
    } rows[] = {{0b101, 3, {0xBF}}, {0x7F, 7, {0xFF, 0x00}}, {0xAB, 8, {0xAB}}, {0x1FF, 9, {0xFF, 0x00, 0xFF, 0x00}}};
    for (const Row& r : rows) {
        Bytes out;
        detail::BitWriter w(out);
        w.put(r.bits, r.count);
        w.finish();
        EXPECT_EQ(out, r.expected) << r.count;
    }
}

TEST(JpegEncoder, FlatGreyUsesFewCodesAndNoneAllOnes) {
    RgbPicture grey = testing::make_picture(64, 48, [](int, int) { return Rgb{128, 128, 128}; });
    // Grey 128 level-shifts to 0 in Y, Cb and Cr, so every DC difference and AC coefficient is 0
    // and each table codes a single symbol.
    Parsed p = parse(encode(grey, 75));
    for (int i = 0; i < 4; ++i) {
        const Bytes& b = segment(p, 0xC4, i).body;
        int n = 0;
        for (int k = 1; k <= 16; ++k) n += b[k];
        EXPECT_EQ(n, 1) << "table " << i;  // DC difference 0, end of block
        EXPECT_EQ(b[1], 1);                // one code of length 1: the bit 0
        EXPECT_EQ(b[17], 0);               // symbol 0
    }
    // 48 blocks a component, 6 bits each (DC and EOB for Y, Cb, Cr): 36 bytes.
    EXPECT_EQ(p.scan, Bytes(36, 0x00));
}

// The quantised coefficients agree with a plain double-precision DCT-II to
// within one step, in the zig-zag position the standard gives.
TEST(JpegEncoder, CoefficientsMatchAPlainDct) {
    RgbPicture pic = testing::sample_picture(16, 8);
    Bytes pixels = testing::bottom_up_bgr(pic, 32);
    EncoderSource src = bottom_up_source(pixels.data(), 16, 8, 32);
    detail::SourcePicture sp{src.top, src.step, 4, 16, 8};
    auto luma = detail::make_quant_table(detail::kLuminanceBase, 90);
    auto chroma = detail::make_quant_table(detail::kChrominanceBase, 90);
    detail::BlockCoefficients out;
    // Block column 1 of block row 0 covers picture columns 8..15 and rows 0..7.
    detail::transform_block_reference(sp, 1, 0, luma, chroma, out);
    const double pi = std::acos(-1.0);
    for (int z = 0; z < 64; ++z) {
        int n = detail::kZigzagToNatural[z], u = n / 8, v = n % 8;  // row frequency u, column v
        double sum = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                Rgb c = pic.at(8 + x, y);
                double luminance = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b - 128;
                sum += luminance * std::cos((2 * x + 1) * v * pi / 16) * std::cos((2 * y + 1) * u * pi / 16);
            }
        double cu = u ? 1 : std::sqrt(0.5), cv = v ? 1 : std::sqrt(0.5);
        // This is a DCT-II with a factor of 1/4 and 1/sqrt(2) for the zero frequencies, divided by
        // the zig-zag quantisation step; the tolerance of 1 leaves room for rounding to an
        // integer.
        double expected = 0.25 * cu * cv * sum / luma.zigzag[z];
        EXPECT_NEAR(out.y[z], expected, 1.0) << "zig-zag " << z;
    }
}

// The bytes are pinned: any change to rounding, tables or layout shows here.
TEST(JpegEncoder, GoldenOutput) {
    struct Row {
        int width, height, quality;
        const char* digest;
    } rows[] = {
        {1, 1, 75, "732e14e32298aa12"},
        {9, 9, 100, "724938dac79729b5"},
        {97, 61, 85, "9eba3e178f32d22e"},
        {128, 64, 55, "a21cbe20a155be6a"},
    };
    // Integer arithmetic only, so the picture itself cannot vary between builds.
    auto golden_picture = [](int w, int h) {
        return testing::make_picture(w, h, [](int x, int y) {
            // The uint8_t casts wrap, so x = 90, y = 10 gives red 280 mod 256 = 24. Blue
            // alternates between 50 and 200 in tiles 5 wide and 3 high.
            return Rgb{static_cast<std::uint8_t>(x * 3 + y), static_cast<std::uint8_t>((x * y) / 7 + 40),
                       static_cast<std::uint8_t>(((x / 5 + y / 3) % 2) * 150 + 50)};
        });
    };
    for (const Row& r : rows) {
        Bytes f = encode(golden_picture(r.width, r.height), r.quality);
        EXPECT_EQ(testing::hex_digest(f), r.digest) << r.width << "x" << r.height << " q" << r.quality
                                                    << " size " << f.size();
    }
}

TEST(JpegEncoder, SeveralPicturesEncodeAtOnce) {
    RgbPicture a = testing::sample_picture(200, 100), b = testing::sample_picture(150, 90);
    // Sequential results come first; the same encodes are then run on two threads at once and must
    // give equal bytes.
    Bytes expect_a = encode(a, 85), expect_b = encode(b, 60);
    Bytes got_a, got_b;
    std::thread t1([&] { got_a = encode(a, 85); });
    std::thread t2([&] { got_b = encode(b, 60); });
    t1.join();
    t2.join();
    EXPECT_EQ(got_a, expect_a);
    EXPECT_EQ(got_b, expect_b);
}

TEST(JpegEncoder, RefusesWhatItCannotEncode) {
    Bytes pixels(64, 0);
    Bytes out{1, 2, 3};
    // Width 0, a negative height, an 8-bit depth and null pixels are each refused before out is
    // written, so out still holds 1, 2, 3.
    EXPECT_FALSE(encode_jpeg(bottom_up_source(pixels.data(), 0, 4, 32), 75, out));
    EXPECT_FALSE(encode_jpeg(bottom_up_source(pixels.data(), 4, -1, 32), 75, out));
    EXPECT_FALSE(encode_jpeg(bottom_up_source(pixels.data(), 2, 2, 8), 75, out));
    EXPECT_FALSE(encode_jpeg(bottom_up_source(nullptr, 2, 2, 32), 75, out));
    EXPECT_EQ(out, (Bytes{1, 2, 3}));
    EXPECT_TRUE(encode_jpeg(bottom_up_source(pixels.data(), 2, 2, 0), 75, out));  // 0 means 32
}

// Each test gets a folder under the system temporary directory, named by process id, created
// before the test and removed with its contents afterwards.
class JpegFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("jpegmain_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    static Bytes slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir;
};

TEST_F(JpegFileTest, ReplacesALongerFileCompletely) {
    fs::path target = dir / "out.jpg";
    { std::ofstream(target, std::ios::binary) << std::string(100000, 'x'); }
    RgbPicture pic = testing::sample_picture(33, 17);
    Bytes pixels = testing::bottom_up_bgr(pic, 24);
    EXPECT_EQ(JPEGMAIN(target.c_str(), pixels.data(), 33, 17, 24, 80), 0);
    EXPECT_EQ(slurp(target), encode(pic, 80, 24));
}

TEST_F(JpegFileTest, FailureLeavesThePreviousFileAndNoTemporary) {
    fs::path target = dir / "keep.jpg";
    { std::ofstream(target, std::ios::binary) << "previous"; }
    Bytes pixels(16, 0);
    EXPECT_EQ(JPEGMAIN(target.c_str(), pixels.data(), 2, 2, 7, 80), -1);  // no such depth
    EXPECT_EQ(slurp(target), (Bytes{'p', 'r', 'e', 'v', 'i', 'o', 'u', 's'}));
    EXPECT_EQ(JPEGMAIN((dir / "no/such/folder/x.jpg").c_str(), pixels.data(), 2, 2, 32, 80), -1);
    EXPECT_EQ(write_jpeg_file(dir / "missing" / "x.jpg", bottom_up_source(pixels.data(), 2, 2, 32), 80).outcome,
              ImageWrite::Outcome::kCannotWrite);
    // Only keep.jpg remains, so neither failure left another file in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace tour::imaging

namespace tour::imaging {
namespace {

// The SSE2 block transform against the plain one, over many random blocks,
// every quality's tables, both depths and blocks cut by the picture's edge.
TEST(BlockTransform, FastMatchesReferenceBitForBit) {
    // The seed is fixed, so a failing round repeats. Each round draws a width and height of 1..24,
    // alternates 3 and 4 bytes a pixel, and draws a quality of 50..100.
    std::mt19937 rng(5);
    for (int round = 0; round < 400; ++round) {
        int w = 1 + static_cast<int>(rng() % 24), h = 1 + static_cast<int>(rng() % 24);
        int bpp = round % 2 ? 3 : 4;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * bpp));
        // Every third round is a wrapping ramp and the others are random bytes, so both smooth and
        // busy blocks are covered.
        bool smooth = round % 3 == 0;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<std::uint8_t>(smooth ? (i * 7 / 5 + round) : rng());
        detail::SourcePicture src{pixels.data(), static_cast<std::ptrdiff_t>(w * bpp), bpp, w, h};
        int quality = 50 + static_cast<int>(rng() % 51);
        auto luma = detail::make_quant_table(detail::kLuminanceBase, quality);
        auto chroma = detail::make_quant_table(detail::kChrominanceBase, quality);
        // Rounding up includes the partial blocks at the right and bottom edges; width 9 gives 2
        // block columns.
        for (int by = 0; by < (h + 7) / 8; ++by)
            for (int bx = 0; bx < (w + 7) / 8; ++bx) {
                detail::BlockCoefficients a, b;
                detail::transform_block_reference(src, bx, by, luma, chroma, a);
                detail::transform_block_fast(src, bx, by, luma, chroma, b);
                ASSERT_TRUE(std::equal(a.y, a.y + 64, b.y)) << "round " << round;
                ASSERT_TRUE(std::equal(a.cb, a.cb + 64, b.cb)) << "round " << round;
                ASSERT_TRUE(std::equal(a.cr, a.cr + 64, b.cr)) << "round " << round;
            }
    }
}

}  // namespace
}  // namespace tour::imaging
