/*
 * Tests decoding of JPEG, GIF and BMP files against pictures built and decoded by libjpeg and
 * giflib helpers. decode_picture is checked in each of its four pixel layouts, PictureDecoding is
 * driven one step at a time, and DecodePicture is checked through its request codes. The tests
 * also cover picture_size, decode_picture_into, the refusal of damaged or oversized input, and
 * that a failure leaves every output as it was. One test traces GIF frame clipping and
 * transparency pixel by pixel.
 */
#include "imaging/decode_picture.h"

#include <cstring>
#include <random>
#include <thread>

#include <gif_lib.h>
#include <jpeglib.h>

#include <gtest/gtest.h>

#include "imaging/tests/test_pictures.h"

namespace tour::imaging {
namespace {

using testing::Bytes;
using testing::Rgb;
using testing::RgbPicture;

// Colour of picture pixel (x, y) (from the top) in a decoded image.
Rgb pixel(const PixelImage& img, int x, int y) {
    // Bytes per pixel come from the image, so one helper reads both depths; row(y) already undoes
    // bottom-first order.
    const std::uint8_t* p = img.row(y) + x * (img.bits_per_pixel / 8);
    return Rgb{p[2], p[1], p[0]};
}

// The size ASSERTs return from this helper before the loops could index past a smaller image.
void expect_same_pixels(const PixelImage& img, const RgbPicture& expected) {
    ASSERT_EQ(img.width, expected.width);
    ASSERT_EQ(img.height, expected.height);
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            ASSERT_EQ(pixel(img, x, y), expected.at(x, y)) << "at " << x << "," << y;
}

// Rewrites the size in a JPEG's SOF0 header.
Bytes with_jpeg_size(Bytes jpeg, int width, int height) {
    // Starts after the 2-byte start marker; `i + 9 < size` keeps bytes up to i + 8 in range. Both
    // baseline (C0) and progressive (C2) frame headers match.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            // After the marker come 2 length bytes and 1 precision byte, then height and width,
            // each big-endian: 6000 becomes 0x17, 0x70.
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8), jpeg[i + 6] = height & 0xFF;
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8), jpeg[i + 8] = width & 0xFF;
            return jpeg;
        }
    }
    // ADD_FAILURE marks the test failed but lets it continue with the unchanged bytes.
    ADD_FAILURE() << "no SOF";
    return jpeg;
}

class DecodeTest : public ::testing::Test {
protected:
    // 37 × 21: at 24 bits a row is 111 bytes, padded to 112, and neither side is a multiple of 8
    // or 16.
    RgbPicture picture = testing::sample_picture(37, 21);  // odd sizes: padded rows, partial blocks
};

TEST_F(DecodeTest, JpegDecodesExactlyAsLibjpegInEveryLayout) {
    for (bool progressive : {false, true}) {
        Bytes jpeg = testing::libjpeg_encode(picture, 90, progressive);
        RgbPicture reference;
        ASSERT_TRUE(testing::libjpeg_decode(jpeg, reference));
        // All four layouts must match libjpeg's own decode exactly, not just closely.
        for (PixelFormat f : {PixelFormat{32, false}, PixelFormat{32, true}, PixelFormat{24, false},
                              PixelFormat{24, true}}) {
            auto img = decode_picture(jpeg, f);
            ASSERT_TRUE(img) << "progressive " << progressive;
            EXPECT_EQ(img->bits_per_pixel, f.bits_per_pixel);
            EXPECT_EQ(img->stride % 4, 0u);
            expect_same_pixels(*img, reference);
        }
    }
}

// Every step on a thread of its own: the steps of one picture may move
// between threads, and a picture of many rows takes many steps.
TEST(PictureDecoding, StepsOnChangingThreadsGiveLibjpegsPixels) {
    RgbPicture tall = testing::sample_picture(301, 257);
    for (bool progressive : {false, true}) {
        Bytes jpeg = testing::libjpeg_encode(tall, 85, progressive);
        RgbPicture reference;
        ASSERT_TRUE(testing::libjpeg_decode(jpeg, reference));
        PictureDecoding decoding(jpeg, PixelFormat{32, true});
        int steps = 0;
        auto progress = PictureDecoding::Progress::kRunning;
        while (progress == PictureDecoding::Progress::kRunning) {
            // Each step runs on a fresh thread that is joined before the next one starts, so steps
            // never overlap.
            std::thread([&] { progress = decoding.step(); }).join();
            ++steps;
        }
        ASSERT_EQ(progress, PictureDecoding::Progress::kDecoded) << "progressive " << progressive;
        // 257 / 16 is 16, so the decoding must take at least 17 steps.
        EXPECT_GT(steps, 257 / 16) << "progressive " << progressive;
        auto img = decoding.take();
        ASSERT_TRUE(img);
        expect_same_pixels(*img, reference);
        // A second take after success returns nothing.
        EXPECT_FALSE(decoding.take());  // given once
    }
}

TEST_F(DecodeTest, GifAndBmpDecodeLosslessly) {
    RgbPicture few = testing::make_picture(29, 13, [](int x, int y) {
        // 16 values of x % 16 times 13 rows give 208 colours, within a GIF palette, so the round
        // trip must be exact.
        return Rgb{static_cast<std::uint8_t>(x % 16 * 16), static_cast<std::uint8_t>(y * 16), 77};  // 208 colours
    });
    auto gif = decode_picture(testing::giflib_encode(few), PixelFormat{32, false});
    ASSERT_TRUE(gif);
    expect_same_pixels(*gif, few);
    for (bool top_down : {false, true}) {
        // Both stored row orders must decode into the same bottom-first 24-bit picture.
        auto bmp = decode_picture(testing::bmp_encode_24(picture, top_down), PixelFormat{24, true});
        ASSERT_TRUE(bmp);
        expect_same_pixels(*bmp, picture);
    }
}

TEST_F(DecodeTest, RequestCodesGiveTheDocumentedLayouts) {
    Bytes jpeg = testing::libjpeg_encode(picture, 90, false);
    // The same code gives opposite row orders for Builder and Player, and code 5 is accepted only
    // for Player.
    struct Row {
        Caller caller;
        int code;
        int bits;
        bool bottom_up;
    } rows[] = {{Caller::Builder, 0, 32, false}, {Caller::Builder, 2, 32, false}, {Caller::Builder, 1, 24, true},
                {Caller::Builder, 3, 24, true},  {Caller::Player, 0, 32, true},   {Caller::Player, 2, 32, true},
                {Caller::Player, 1, 24, false},  {Caller::Player, 3, 24, false},  {Caller::Player, 5, 32, false}};
    for (const Row& r : rows) {
        PixelImage img;
        std::uint8_t* first = nullptr;
        std::int32_t w = 0, h = 0;
        // 0 means success; `first` must point at the start of the image block.
        EXPECT_EQ(DecodePicture(jpeg, img, first, w, h, r.code, r.caller), 0);
        ASSERT_EQ(w, 37);
        ASSERT_EQ(h, 21);
        EXPECT_EQ(first, img.data());
        EXPECT_EQ(img.bits_per_pixel, r.bits);
        EXPECT_EQ(img.bottom_up, r.bottom_up);
        // The first bytes are the top-left pixel, or the bottom-left one for
        // bottom-first rows; 32-bit pixels carry 0xFF in the fourth byte.
        RgbPicture ref;
        testing::libjpeg_decode(jpeg, ref);
        // For bottom-first rows the first stored row is picture row 20, which is height 21 minus
        // 1.
        Rgb first_pixel = ref.at(0, r.bottom_up ? 20 : 0);
        EXPECT_EQ((Rgb{first[2], first[1], first[0]}), first_pixel);
        if (r.bits == 32) {
            EXPECT_EQ(first[3], 0xFF);
        }
        // Spare zero rows follow the last stored row.
        const std::uint8_t* spare = img.stored_row(h);
        // stored_row(h) is the first spare row; every byte of the kSpareRows rows must be zero.
        for (std::size_t i = 0; i < img.stride * kSpareRows; ++i) ASSERT_EQ(spare[i], 0);
    }
    // Codes outside each caller's set give no request.
    for (int code : {-1, 6, 99}) EXPECT_FALSE(request_for(Caller::Player, code));
    EXPECT_FALSE(request_for(Caller::Builder, 5));
}

TEST_F(DecodeTest, SizeOnlyRequestReadsTheHeaderAndAllocatesNothing) {
    // Only the header claims 6000 × 3000 while the data stays 37 × 21, so code 4 must report the
    // header size without decoding.
    Bytes big = with_jpeg_size(testing::libjpeg_encode(picture, 90, false), 6000, 3000);
    PixelImage img;
    std::uint8_t* first = nullptr;
    std::int32_t w = 0, h = 0;
    DecodePicture(big, img, first, w, h, 4, Caller::Builder);
    EXPECT_EQ(w, 6000);
    EXPECT_EQ(h, 3000);
    // Code 4 neither allocates nor sets `first`.
    EXPECT_TRUE(img.empty());
    EXPECT_EQ(first, nullptr);
}

TEST_F(DecodeTest, FailuresLeaveEveryOutputUntouched) {
    Bytes jpeg = testing::libjpeg_encode(picture, 90, false);
    Bytes text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n'};
    Bytes truncated_gif = testing::giflib_encode(picture);
    truncated_gif.resize(truncated_gif.size() / 2);
    Bytes truncated_bmp = testing::bmp_encode_24(picture, false);
    truncated_bmp.resize(truncated_bmp.size() - 10);
    // 30001 is over the per-side limit; 25000 × 25000 is 625 million pixels, over 500 megapixels.
    const Bytes bad[] = {text,
                         {},
                         Bytes(jpeg.begin(), jpeg.begin() + 20),  // header cut short
                         with_jpeg_size(jpeg, 30001, 10),         // over 30,000 a side
                         with_jpeg_size(jpeg, 25000, 25000),      // over 500 megapixels
                         with_jpeg_size(jpeg, 0, 10),
                         truncated_gif,
                         truncated_bmp};
    PixelImage img;
    std::uint8_t* first = nullptr;
    std::int32_t w = 0, h = 0;
    // A good decode first gives `img` a block, so the loop can check that failures keep it.
    DecodePicture(jpeg, img, first, w, h, 0);
    const std::uint8_t* kept = img.data();
    for (const Bytes& b : bad) {
        // Codes 0 and 1 request full decodes in two layouts, and 4 only the size; all three must
        // leave the outputs alone.
        for (int code : {0, 1, 4}) {
            // 5 and 6 are sentinels: any write on failure would change them.
            std::int32_t w2 = 5, h2 = 6;
            DecodePicture(b, img, first, w2, h2, code);
            EXPECT_EQ(w2, 5) << "input " << (&b - bad) << " request " << code;
            EXPECT_EQ(h2, 6);
            EXPECT_EQ(img.data(), kept);
            EXPECT_EQ(first, kept);
        }
    }
}

TEST_F(DecodeTest, BytesAfterThePictureAreIgnored) {
    Bytes jpeg = testing::libjpeg_encode(picture, 90, false);
    RgbPicture reference;
    testing::libjpeg_decode(jpeg, reference);
    // The second tail also holds bytes that read as JPEG markers; decoding must end with the first
    // picture.
    for (const char* tail : {"          ", "Zodev:PAN\xFF\xD8\xFF\xE0 more data"}) {
        Bytes padded = jpeg;
        padded.insert(padded.end(), tail, tail + std::strlen(tail));
        auto img = decode_picture(padded, PixelFormat{32, false});
        ASSERT_TRUE(img);
        expect_same_pixels(*img, reference);
    }
}

TEST_F(DecodeTest, DamagedJpegsNeverCrash) {
    for (bool progressive : {false, true}) {
        Bytes jpeg = testing::libjpeg_encode(picture, 90, progressive);
        // Every 7th prefix is tried; a cut picture that still decodes must keep the header's
        // width.
        for (std::size_t cut = 0; cut < jpeg.size(); cut += 7) {
            Bytes part(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(cut));
            auto img = decode_picture(part, PixelFormat{32, true});
            if (img) {
                EXPECT_EQ(img->width, 37);  // a cut scan decodes with grey blocks
            }
        }
        // Seed 3 makes the damage repeatable: 300 rounds of 4 random bytes, and the only check is
        // that nothing crashes.
        std::mt19937 rng(3);
        for (int round = 0; round < 300; ++round) {
            Bytes damaged = jpeg;
            for (int k = 0; k < 4; ++k) damaged[rng() % damaged.size()] = static_cast<std::uint8_t>(rng());
            (void)decode_picture(damaged, PixelFormat{24, false});
        }
    }
}

// A progressive picture with one scan per coefficient and component: 190
// scans, over the limit of 100.
Bytes many_scans_jpeg() {
    std::vector<jpeg_scan_info> scans;
    // The fields are components in scan, component indices, then Ss, Se, Ah and Al; this is the DC
    // scan for all three components.
    scans.push_back(jpeg_scan_info{3, {0, 1, 2, 0}, 0, 0, 0, 0});
    for (int c = 0; c < 3; ++c)
        for (int k = 1; k < 64; ++k) scans.push_back(jpeg_scan_info{1, {c, 0, 0, 0}, k, k, 0, 0});
    // One row of 16 RGB pixels is 48 bytes, and every row uses the same data.
    const std::vector<std::uint8_t> row(48, 100);
    return testing::libjpeg_compress(
        16, 16, 3, JCS_RGB,
        [&](jpeg_compress_struct& c) {
            c.scan_info = scans.data();
            c.num_scans = static_cast<int>(scans.size());
        },
        [&](int) { return row.data(); });
}

TEST_F(DecodeTest, TooManyScansAreRefused) {
    const Bytes many = many_scans_jpeg();
    RgbPicture check;
    // libjpeg accepts the file, so the refusal comes from the decoder's own scan limit.
    ASSERT_TRUE(testing::libjpeg_decode(many, check));  // a valid file
    EXPECT_FALSE(decode_picture(many, PixelFormat{32, false}));
    EXPECT_TRUE(picture_size(many));  // the header alone is fine
}

// The scan limit is reached in the input, after the first step has read the
// header and allocated the pixel block.
TEST(PictureDecoding, AFailureFreesThePictureAndStaysFailed) {
    const Bytes many = many_scans_jpeg();
    PictureDecoding decoding(many, PixelFormat{32, false});
    auto progress = PictureDecoding::Progress::kRunning;
    int steps = 0;
    while (progress == PictureDecoding::Progress::kRunning) progress = decoding.step(), ++steps;
    EXPECT_EQ(progress, PictureDecoding::Progress::kFailed);
    EXPECT_GE(steps, 2);
    EXPECT_FALSE(decoding.take());
    // Once failed, further steps keep reporting kFailed.
    EXPECT_EQ(decoding.step(), PictureDecoding::Progress::kFailed);

    const Bytes nope{'n', 'o', 'p', 'e'};
    PictureDecoding text(nope, PixelFormat{32, false});
    // Unrecognised bytes fail on the very first step.
    EXPECT_EQ(text.step(), PictureDecoding::Progress::kFailed);
    EXPECT_FALSE(text.take());
}

TEST_F(DecodeTest, LogoConverterCopyWritesOnlyIntoABufferThatFits) {
    Bytes bmp = testing::bmp_encode_24(picture, false);
    // Exactly 37 × 21 four-byte pixels; 0xEE marks bytes not written.
    std::vector<std::uint8_t> buffer(37 * 21 * 4, 0xEE);
    std::int32_t w = 0, h = 0;
    EXPECT_TRUE(decode_picture_into(bmp, buffer, w, h));
    EXPECT_EQ(w, 37);
    EXPECT_EQ(h, 21);
    Rgb top_left = picture.at(0, 0);
    // The buffer starts with the top-left pixel, so rows are stored top first.
    EXPECT_EQ((Rgb{buffer[2], buffer[1], buffer[0]}), top_left);
    std::vector<std::uint8_t> small(100, 0xEE);
    w = h = 0;
    EXPECT_FALSE(decode_picture_into(bmp, small, w, h));
    EXPECT_EQ(w, 37);  // the size is still reported, as the caller shows it
    // A buffer too small is left exactly as it was.
    EXPECT_EQ(small, std::vector<std::uint8_t>(100, 0xEE));
}

}  // namespace
}  // namespace tour::imaging

namespace tour::imaging {
namespace {

// A 16 x 8 JPEG written by libjpeg from raw components in the given space.
testing::Bytes libjpeg_encode_raw(J_COLOR_SPACE space, int components, const std::vector<std::uint8_t>& samples) {
    // 16 × 8 at quality 100; row y starts y × 16 × components bytes into `samples`.
    return testing::libjpeg_compress(
        16, 8, components, space, [](jpeg_compress_struct& c) { jpeg_set_quality(&c, 100, TRUE); },
        [&](int y) { return samples.data() + y * 16 * components; });
}

TEST(DecodeColourSpaces, GreyAndAdobeCmykBecomeBlueGreenRed) {
    std::vector<std::uint8_t> grey(16 * 8);
    // i * 2 for 128 samples gives 0 to 254.
    for (std::size_t i = 0; i < grey.size(); ++i) grey[i] = static_cast<std::uint8_t>(i * 2);
    auto g = decode_picture(libjpeg_encode_raw(JCS_GRAYSCALE, 1, grey), PixelFormat{32, false});
    ASSERT_TRUE(g);
    const std::uint8_t* p = g->row(3) + 5 * 4;
    // The tolerance of 2 allows for JPEG loss; all three channels must be equal.
    EXPECT_NEAR(p[0], grey[3 * 16 + 5], 2);
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[1], p[2]);

    // Adobe CMYK is stored inverted: (R, G, B, 255) is the colour R, G, B.
    std::vector<std::uint8_t> cmyk;
    for (int i = 0; i < 16 * 8; ++i) {
        for (std::uint8_t v : {std::uint8_t(200), std::uint8_t(100), std::uint8_t(30), std::uint8_t(255)})
            cmyk.push_back(v);
    }
    auto c = decode_picture(libjpeg_encode_raw(JCS_CMYK, 4, cmyk), PixelFormat{24, true});
    ASSERT_TRUE(c);
    const std::uint8_t* q = c->row(4) + 7 * 3;
    // Each channel must come back within 3 of the value stored in the file.
    EXPECT_NEAR(q[2], 200, 3);
    EXPECT_NEAR(q[1], 100, 3);
    EXPECT_NEAR(q[0], 30, 3);
}

}  // namespace
}  // namespace tour::imaging

namespace tour::imaging {
namespace {

// giflib's output callback appends each block to the Bytes in UserData; returning n reports all of
// it written.
int write_gif_bytes(GifFileType* gif, const GifByteType* data, int n) {
    auto* out = static_cast<testing::Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + n);
    return n;
}

// A 6 x 4 screen with one interlaced 4 x 4 frame at (4, 2), so that it hangs
// over the right and bottom edges; index 3 is transparent. Frame pixel
// (x, y) has index (x + y) % 4.
TEST(GifReader, FirstFrameIsClippedToTheScreenAndKeepsTransparentPixelsEmpty) {
    testing::Bytes file;
    int error = 0;
    GifFileType* gif = EGifOpen(&file, write_gif_bytes, &error);
    ASSERT_NE(gif, nullptr);
    GifColorType colours[4] = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    // True selects GIF89, which the graphics control extension for transparency needs.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, 6, 4, 2, 0, map);
    GraphicsControlBlock gcb{};
    gcb.TransparentColor = 3;
    GifByteType ext[4];
    std::size_t n = EGifGCBToExtension(&gcb, ext);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext);
    // The frame covers columns 4 to 7 and rows 2 to 5, but the screen ends at column 5 and row 3.
    EGifPutImageDesc(gif, 4, 2, 4, 4, true, nullptr);
    // Interlaced rows go in the order 0, 2, 1, 3 for a height of 4.
    for (int y : {0, 2, 1, 3}) {
        GifPixelType line[4];
        for (int x = 0; x < 4; ++x) line[x] = static_cast<GifPixelType>((x + y) % 4);
        EGifPutLine(gif, line, 4);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);

    auto img = decode_picture(file, PixelFormat{32, false});
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, 6);
    ASSERT_EQ(img->height, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            const std::uint8_t* p = img->row(y) + 4 * x;
            std::uint32_t got = p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
            std::uint32_t want = 0;  // outside the frame or transparent: untouched
            // Only screen pixels with x ≥ 4 and y ≥ 2 lie inside the frame, at frame position (x −
            // 4, y − 2).
            if (x >= 4 && y >= 2) {
                int index = ((x - 4) + (y - 2)) % 4;
                const GifColorType& c = colours[index];
                // Opaque pixels carry 0xFF in the top byte; index 3 keeps the zero of the fresh
                // block.
                if (index != 3) want = 0xFF000000u | (c.Red << 16) | (c.Green << 8) | c.Blue;
            }
            EXPECT_EQ(got, want) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace tour::imaging
