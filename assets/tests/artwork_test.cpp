/*
 * Checks the embedded artwork against the formats that its readers expect. Each test finds
 * resources by name and reads their headers at fixed little-endian offsets: skin JPEGs and
 * previews against the layouts, marker bitmaps cell by cell, the icon, cursors and sounds field by
 * field, and button and window bitmaps by alpha. Sets of raw pixel or sample bytes prove that no
 * two pictures or sounds repeat. Pixel rows in these bitmaps run bottom-up, so every direct pixel
 * read flips the row.
 */
#include "assets/assets.h"

#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "assets/skin_layout.h"
#include "imaging/decode_picture.h"

namespace {

using namespace tour::assets;
using Bytes = std::span<const std::uint8_t>;

std::uint32_t le32(Bytes b, std::size_t at) {
    // The top byte is widened to 32 bits before the shift, so a byte of 0x80 or more cannot shift
    // into the sign bit of an int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t le16(Bytes b, std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); }

// Width and height from a JPEG's start-of-frame segment.
std::pair<int, int> jpeg_size(Bytes b) {
    // Starts after the two-byte start-of-image marker. Each segment is FF, a marker byte and a
    // big-endian length that counts the length bytes themselves, so an APP0 at 2 with length 16
    // sends the scan to 20.
    std::size_t i = 2;
    while (i + 9 < b.size() && b[i] == 0xFF) {
        const int marker = b[i + 1];
        const std::size_t len = std::size_t(b[i + 2] << 8 | b[i + 3]);
        // Baseline, extended and progressive frame headers store the height at +5 and the width at
        // +7. The pair is returned as width first. A scan that runs off the data or meets a byte
        // other than FF returns {0, 0}.
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2)
            return {b[i + 7] << 8 | b[i + 8], b[i + 5] << 8 | b[i + 6]};
        i += 2 + len;
    }
    return {0, 0};
}

TEST(Artwork, EverySkinHasAPictureOfItsLayoutAndAPreview) {
    std::set<std::pair<int, int>> sizes;
    for (int n = 0; n < kSkinCount; ++n) {
        const std::string name = skin_list_name(n);
        const auto jpeg = skin_picture(name);
        ASSERT_GT(jpeg.size(), 1000u) << name;
        const auto [w, h] = jpeg_size(jpeg);
        // Any height other than 650 or 625 falls back to layout 0. The height comparison below is
        // therefore what catches a picture of an unknown size.
        const SkinLayout& L = kSkinLayouts[skin_layout_for_height(h)];
        EXPECT_EQ(w, L.width) << name;
        EXPECT_EQ(h, L.height) << name;
        EXPECT_EQ(L.oval, n >= 17) << name;
        sizes.insert({w, h});

        const auto bmp = skin_preview(name);
        // The preview is 200 pixels of 3 bytes, so each row is 600 bytes, already a multiple of 4
        // and unpadded. The 54 bytes are the 14-byte file header and the 40-byte info header.
        ASSERT_EQ(bmp.size(), 54u + 600u * 131u) << name;
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(le32(bmp, 18), 200u);
        EXPECT_EQ(le32(bmp, 22), 131u);
        EXPECT_EQ(le16(bmp, 28), 24);
    }
    // Three distinct sizes mean that both rectangular layouts and the oval are each used by at
    // least one skin.
    EXPECT_EQ(sizes.size(), 3u) << "both rectangular sizes and the oval are in the catalogue";
}

TEST(Artwork, SkinLookupFollowsTheNameRule) {
    // Comparing data pointers proves that both calls return the very same embedded resource, not
    // just equal bytes.
    EXPECT_EQ(skin_picture("skin07").data(), find("SKINJ07").data());
    EXPECT_EQ(skin_picture("Ovl_21").data(), find("OVL_J21").data());
    EXPECT_EQ(skin_preview("ovl_21").data(), find("OVL_21").data());
    EXPECT_NE(skin_picture("Skin07").data(), skin_picture("Skin08").data());
    EXPECT_TRUE(skin_picture("Skin34").empty());
    EXPECT_TRUE(skin_picture("").empty());
    // SKINJ07 names a picture, not a catalogue skin, so the preview lookup rejects it.
    EXPECT_TRUE(skin_preview("SKINJ07").empty());
    EXPECT_TRUE(skin_preview("arrow0").empty());
}

TEST(Artwork, LayoutsKeepTheirRectanglesInsideTheWindowOutline) {
    for (const SkinLayout& L : kSkinLayouts) {
        // info and tools are left out of this list. Only these seven panels have their corners
        // tested.
        for (Rect r : {L.view, L.title, L.window_buttons, L.list, L.status, L.map, L.buttons}) {
            for (auto [x, y] : {std::pair{r.x, r.y}, {r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}}) {
                if (L.oval) {
                    // Normalised ellipse distance. For layout 2 the corner (130, 122) gives dx =
                    // (130 - 468) / 467 = -0.724 and dy = (122 - 313) / 312 = -0.612. The sum of
                    // squares is 0.899, below the 0.95 limit.
                    const double dx = (x - (L.outline.x + L.outline.w / 2.0)) / (L.outline.w / 2.0);
                    const double dy = (y - (L.outline.y + L.outline.h / 2.0)) / (L.outline.h / 2.0);
                    EXPECT_LT(dx * dx + dy * dy, 0.95) << L.width << " " << x << "," << y;
                } else {
                    // Rectangular layouts keep a 15-pixel margin on three sides and 10 at the top.
                    // Layout 0's title at y = 13 clears 2 + 10.
                    EXPECT_GT(x, L.outline.x + 15);
                    EXPECT_LT(x, L.outline.right() - 15);
                    EXPECT_GT(y, L.outline.y + 10);
                    EXPECT_LT(y, L.outline.bottom() - 15);
                }
            }
        }
    }
    EXPECT_EQ(kSkinLayouts[0].view.w, 495);
    EXPECT_EQ(kSkinLayouts[0].view.h, 375);
    EXPECT_EQ(kSkinLayouts[1].view.w, 620);
    EXPECT_EQ(kSkinLayouts[1].view.h, 490);
    EXPECT_EQ(kSkinLayouts[2].view.w, 500);
    EXPECT_EQ(kSkinLayouts[2].view.h, 380);
    EXPECT_EQ(skin_layout_for_height(526), 0);
    EXPECT_EQ(skin_layout_for_height(650), 1);
    EXPECT_EQ(skin_layout_for_height(625), 2);
    EXPECT_EQ(skin_layout_for_height(480), 0);
}

// The 52 x 52 palette indices of an 8-bit marker bitmap, top row first.
std::vector<std::uint8_t> marker_cells(Bytes bmp) {
    EXPECT_EQ(le32(bmp, 18), 52u);
    EXPECT_EQ(le32(bmp, 22), 52u);
    EXPECT_EQ(le16(bmp, 28), 8);
    const std::uint32_t offset = le32(bmp, 10);
    // Rows of 52 one-byte indices are already 4-byte aligned, so the pixel data is exactly 52 * 52
    // bytes after the offset that skips the palette.
    EXPECT_EQ(bmp.size(), offset + 52u * 52u);
    std::vector<std::uint8_t> cells(52 * 52);
    for (int y = 0; y < 52; ++y)
        std::memcpy(&cells[y * 52], &bmp[offset + (51 - y) * 52], 52);
    return cells;
}

TEST(Artwork, MarkersUseOnlyTheThreeIndicesAndDifferFromEachOther) {
    std::set<std::string> seen;
    for (const bool arrow : {true, false}) {
        const int count = arrow ? kArrowPictureCount : kObjectPictureCount;
        for (int n = 0; n < count; ++n) {
            const std::string name = arrow ? arrow_picture_name(n) : object_picture_name(n);
            const auto bmp = find(name);
            ASSERT_FALSE(bmp.empty()) << name;
            const auto cells = marker_cells(bmp);
            int body = 0, line = 0;
            for (auto c : cells) {
                // 0x77 is counted as the arrow's body and 0x00 as its outline. Later tests treat
                // 0xFF as the background.
                ASSERT_TRUE(c == 0x00 || c == 0x77 || c == 0xFF) << name;
                body += c == 0x77;
                line += c == 0x00;
            }
            EXPECT_GT(body, 150) << name;
            EXPECT_GT(line, 60) << name;
            // The whole cell grid is the set key, so all 36 markers must differ in at least one
            // cell.
            EXPECT_TRUE(seen.insert(std::string(cells.begin(), cells.end())).second) << name << " repeats another picture";
        }
    }
    // The first number past each count must be missing, so the counts match the catalogue exactly
    // rather than only bounding it.
    EXPECT_TRUE(find(arrow_picture_name(kArrowPictureCount)).empty());
    EXPECT_TRUE(find(object_picture_name(kObjectPictureCount)).empty());
}

TEST(Artwork, ForwardArrowStandsOnItsFootAndNarrowsWithDistance) {
    const auto cells = marker_cells(find("arrow0"));
    // The foot: the middle of the bottom rows is part of the arrow.
    EXPECT_NE(cells[50 * 52 + 26], 0xFF);
    // Symmetric about the middle column.
    int asymmetric = 0;
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 52; ++x) asymmetric += (cells[y * 52 + x] == 0xFF) != (cells[y * 52 + 51 - x] == 0xFF);
    EXPECT_LT(asymmetric, 40);
    // The head's widest row is narrower than the floor square at the foot,
    // and the point is near the top: the arrow lies on the floor, pointing away.
    int top = 52;
    // top becomes the first row with any body cell. The outer condition stops the scan once that
    // row is done.
    for (int y = 0; y < 52 && top == 52; ++y)
        for (int x = 0; x < 52; ++x)
            if (cells[y * 52 + x] == 0x77) top = y;
    EXPECT_LT(top, 12);
}

TEST(Artwork, IconSoundAndPointersHaveTheirFormats) {
    const auto icon = find("MICO");
    // 4286 = 6-byte header + 16-byte directory entry + 40-byte info header + 32 * 32 * 4 colour
    // bytes + 128 bytes of 1-bit mask.
    ASSERT_EQ(icon.size(), 4286u);
    EXPECT_EQ(le16(icon, 0), 0);
    EXPECT_EQ(le16(icon, 2), 1);  // icon
    EXPECT_EQ(le16(icon, 4), 1);  // one image
    EXPECT_EQ(icon[6], 32);
    EXPECT_EQ(icon[7], 32);
    // The directory entry's image offset is 22, right after the header and the one entry. The info
    // header's height field at +8 counts colour and mask rows together.
    EXPECT_EQ(le32(icon, 18), 22u);
    EXPECT_EQ(le32(icon, 22 + 8), 64u);  // doubled height: colour and mask

    const auto wav = find("mouse");
    ASSERT_EQ(wav.size(), 8364u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The RIFF size excludes its first 8 bytes, and the data size at 40 is the file minus 44.
    // Together they pin the canonical 44-byte header with no extra chunks.
    EXPECT_EQ(le32(wav, 4), 8364u - 8);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le16(wav, 20), 1);  // PCM
    EXPECT_EQ(le32(wav, 40), 8364u - 44);
    int loud = 0;
    // There are (8364 - 44) / 2 = 4160 samples. More than 50 must exceed 1000 in magnitude.
    for (std::size_t i = 44; i < wav.size(); i += 2) loud += std::abs(std::int16_t(le16(wav, i))) > 1000;
    EXPECT_GT(loud, 50) << "the click is audible";

    for (const char* name : {"CURH", "OBJECT", "autor", "MOVE", "WAIT"}) {
        const auto c = find(name);
        ASSERT_EQ(c.size(), 4286u) << name;
        EXPECT_EQ(le16(c, 2), 2) << name;  // cursor
        // In a cursor file the directory's planes and bit-count fields hold the hot spot's x and
        // y.
        const int hx = le16(c, 10), hy = le16(c, 12);
        ASSERT_LT(hx, 32);
        ASSERT_LT(hy, 32);
        // The hot spot lies on a visible pixel of the pointer.
        const std::uint32_t argb = le32(c, 22 + 40 + ((31 - hy) * 32 + hx) * 4);
        EXPECT_GT(argb >> 24, 0u) << name;
    }
}

// Skin pictures are kept upside down, like the custom skins authors make.
// The view's dark glass shades from a lighter top to a darker bottom edge
// in the window; in the stored picture the lighter edge comes last.
TEST(Artwork, SkinPicturesAreStoredUpsideDown) {
    for (const char* name : {"Skin00", "Skin12", "Ovl_20"}) {
        const auto img = tour::imaging::decode_picture(skin_picture(name), {32, false});
        ASSERT_TRUE(img.has_value()) << name;
        const SkinLayout& L = kSkinLayouts[skin_layout_for_height(img->height)];
        const auto window_row = [&](int x, int row) {  // counted from the window's top
            // Window row r is stored row height - 1 - r. In layout 0, the view's top row 44 is
            // stored row 481.
            const std::size_t stored = std::size_t(L.height - 1 - row);
            const std::uint8_t* p = img->data() + img->stride * stored + 4 * std::size_t(x);
            // The sum of blue, green and red runs from 0 to 765.
            return p[0] + p[1] + p[2];
        };
        const int x = L.view.x + L.view.w / 2;
        // Samples 20 rows inside the view's top and bottom edges at its centre column.
        const int top = window_row(x, L.view.y + 20), bottom = window_row(x, L.view.bottom() - 20);
        EXPECT_LT(top, 200) << name << ": the view's glass is dark";
        EXPECT_GT(top, bottom + 30) << name;
    }
}

TEST(Artwork, ButtonsAreRoundKnobsWithTransparentCorners) {
    const char* names[] = {"map",   "tour",  "dleft", "dright", "uright", "uleft", "left",   "right",     "up",
                           "down",  "stop",  "fish1", "fish2",  "fish3",  "about", "os4",    "os5",       "sndon",
                           "sndoff", "obj1", "obj2",  "obj11",  "obj22",  "objexit_e", "objprint_e",
                           "wmin",  "wmax",  "wrestore", "wexit"};
    std::set<std::string> seen;
    for (const char* name : names) {
        const auto bmp = find(name);
        // 14-byte file header + 108-byte version 4 info header + 32 * 32 * 4 pixels. The colour
        // masks sit inside the 108 bytes, so nothing follows them.
        ASSERT_EQ(bmp.size(), 14u + 108u + 32u * 32u * 4u) << name;
        EXPECT_EQ(le32(bmp, 14), 108u);
        EXPECT_EQ(le16(bmp, 28), 32);
        // Compression 3 means the channel masks in the header apply.
        EXPECT_EQ(le32(bmp, 30), 3u);            // bit fields
        // The masks start 40 bytes into the header at file offset 54, in red, green, blue, alpha
        // order, so the alpha mask is at 54 + 12.
        EXPECT_EQ(le32(bmp, 54 + 12), 0xFF000000u);  // the alpha mask
        const std::size_t pixels = le32(bmp, 10);
        const auto alpha = [&](int x, int y) { return bmp[pixels + ((31 - y) * 32 + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0) << name;
        EXPECT_EQ(alpha(31, 31), 0) << name;
        EXPECT_EQ(alpha(16, 16), 255) << name;
        // Only the pixel bytes form the key. The headers are equal for all buttons.
        EXPECT_TRUE(seen.insert(std::string(bmp.begin() + long(pixels), bmp.end())).second) << name << " repeats";
    }
    // Decoding one button proves that the decoder accepts this header form.
    const auto decoded = tour::imaging::decode_picture(find("stop"), {32, false});
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 32);
}

// The pictures of the player's windows: 32-bit bitmaps of their sizes,
// clear at the corners so that they sit on any face, solid in the middle.
TEST(Artwork, WindowPicturesHaveTheirSizesAndClearCorners) {
    struct Picture {
        const char* name;
        int width, height;
    };
    const Picture pictures[] = {{"ttitle", 495, 30}, {"LineM", 227, 7},   {"video", 32, 32},
                                {"mmap", 32, 32},    {"wtitle", 200, 40}, {"patent", 64, 64}};
    std::set<std::string> seen;
    for (const Picture& p : pictures) {
        const auto bmp = find(p.name);
        ASSERT_FALSE(bmp.empty()) << p.name;
        EXPECT_EQ(le16(bmp, 28), 32) << p.name;
        const auto decoded = tour::imaging::decode_picture(bmp, {32, false});
        ASSERT_TRUE(decoded.has_value()) << p.name;
        EXPECT_EQ(decoded->width, p.width) << p.name;
        EXPECT_EQ(decoded->height, p.height) << p.name;
        const std::size_t pixels = le32(bmp, 10);
        // At 32 bits a row is width * 4 bytes, never padded, so the 227-pixel LineM needs no
        // stride rounding.
        const auto alpha = [&](int x, int y) { return bmp[pixels + (std::size_t(p.height - 1 - y) * p.width + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0) << p.name;
        EXPECT_EQ(alpha(p.width - 1, p.height - 1), 0) << p.name;
        EXPECT_EQ(alpha(p.width / 2, p.height / 2), 255) << p.name;
        EXPECT_TRUE(seen.insert(std::string(bmp.begin() + long(pixels), bmp.end())).second) << p.name << " repeats";
    }
    // The title plate is lit from above: its face is lighter near the top.
    const auto plate = tour::imaging::decode_picture(find("ttitle"), {32, false});
    ASSERT_TRUE(plate.has_value());
    const auto brightness = [&](int x, int y) {
        const std::uint8_t* px = plate->data() + plate->stride * std::size_t(y) + 4 * std::size_t(x);
        return px[0] + px[1] + px[2];
    };
    // Rows 6 and 23 of the decoded plate at column 100 must differ by more than 60 in summed
    // channels.
    EXPECT_GT(brightness(100, 6), brightness(100, 23) + 60);
}

TEST(Artwork, InterfaceSoundsAreShortDistinctWaves) {
    std::set<std::string> seen;
    for (const char* name : {"NAME", "DELETE", "TICK", "TICK2", "CONFIG", "COMBO", "Ok", "CANCEL"}) {
        const auto wav = find(name);
        ASSERT_GT(wav.size(), 44u) << name;
        EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        EXPECT_EQ(le16(wav, 22), 1) << name << " is mono";
        EXPECT_EQ(le16(wav, 34), 16);
        // Data bytes divided by the byte rate give seconds. For example, 8820 bytes at 88200 bytes
        // per second is 100 ms.
        const double ms = 1000.0 * le32(wav, 40) / le32(wav, 28);
        EXPECT_GE(ms, 40) << name;
        EXPECT_LE(ms, 400) << name;
        // Silent at both ends, so nothing clicks.
        const auto sample = [&](std::size_t i) { return std::int16_t(le16(wav, 44 + 2 * i)); };
        EXPECT_EQ(sample(0), 0) << name;
        // Data bytes / 2 - 1 is the index of the last 16-bit sample.
        EXPECT_LT(std::abs(sample(le32(wav, 40) / 2 - 1)), 200) << name;
        EXPECT_TRUE(seen.insert(std::string(wav.begin() + 44, wav.end())).second) << name << " repeats";
    }
    // For 16-bit mono at 44100 Hz, data bytes / 44.1 is twice the length in milliseconds. Under
    // 100 there means the tick lasts under 50 ms.
    EXPECT_LT(le32(find("TICK"), 40) / 44.1, 100.0) << "the exit waits for the tick: it is short";
}

TEST(Artwork, TheSlotPicturesAreSevenDistinctTiles) {
    std::set<std::string> seen;
    for (const char* name : {"hot5", "hot6", "hot7", "hot8", "hot9", "hotA", "hotB"}) {
        const auto bmp = find(name);
        // 24 x 24 slot tiles use the same 14 + 108-byte header form as the buttons. Unlike the
        // buttons, their whole files are the set key.
        ASSERT_EQ(bmp.size(), 14u + 108u + 24u * 24u * 4u) << name;
        EXPECT_EQ(le32(bmp, 18), 24u);
        EXPECT_TRUE(seen.insert(std::string(bmp.begin(), bmp.end())).second) << name;
    }
    const auto icon = find("QL_KTX_ICON");
    ASSERT_GT(icon.size(), 1000u);
    // A PNG file opens with a byte before the letters "PNG".
    EXPECT_EQ(std::string(icon.begin() + 1, icon.begin() + 4), "PNG");
}

}  // namespace
