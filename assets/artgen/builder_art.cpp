/*
 * Draws small pictures as 0xAARRGGBB pixels. `render` samples a paint function 4 x 4 times per
 * pixel and averages colour and coverage. `slot_badge` paints a coloured rounded square with a
 * white digit. `draw_slot_badges` stores one badge per slot as a 32-bit BMP under a fixed name,
 * and `draw_builder_icon` returns a landscape icon's raw pixels.
 */
#include "assets/artgen/builder_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "assets/art/image.h"
#include "assets/art/shapes.h"
#include "assets/art/stroke_font.h"

namespace tour::artgen {

namespace {

using art::Rgb;

// A shape given by its colour and coverage at a point, sampled 4 x 4 per pixel.
using Paint = std::function<float(float x, float y, Rgb& colour)>;

// Colour is averaged weighted by coverage, so alpha is straight. Alpha is mean coverage: 8 of 16
// fully covered samples give 0.5, stored as 128.
std::vector<std::uint32_t> render(int size, const Paint& paint) {
    std::vector<std::uint32_t> argb(std::size_t(size) * size, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Rgb sum;
            float alpha = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    Rgb c;
                    const float a = paint(x + (i + 0.5f) / 4, y + (j + 0.5f) / 4, c);
                    sum = sum + c * a;
                    alpha += a;
                }
            // Uncovered pixels stay 0, which also avoids dividing by zero.
            if (alpha <= 0) continue;
            const Rgb c = sum * (1 / alpha);
            argb[std::size_t(y) * size + x] = std::uint32_t(art::to_byte(alpha / 16)) << 24 |
                                               std::uint32_t(art::to_byte(c.r)) << 16 |
                                               std::uint32_t(art::to_byte(c.g)) << 8 | art::to_byte(c.b);
        }
    return argb;
}

constexpr std::uint32_t kSlotColours[7] = {0xD9412B, 0xE88A1A, 0xC9A800, 0x3E9B3A, 0x1F8FB8, 0x3B5CC4, 0x8A45B8};

// `slot` must be 1..7; it picks the colour and the digit.
std::vector<std::uint32_t> slot_badge(int slot) {
    const float s = kSlotBadgeSize;
    const Rgb base = art::hex(kSlotColours[slot - 1]);
    const std::string digit(1, char('0' + slot));
    // Scales the 6-unit glyph to 13 pixels and centres its 4-unit-wide cell in the badge.
    const float glyph = 13.0f / art::kGlyphHeight;
    const float left = s / 2 - art::kGlyphWidth * glyph / 2, top = s / 2 - 13.0f / 2;
    return render(kSlotBadgeSize, [&](float x, float y, Rgb& c) {
        // A 1-pixel inset with radius 5. Samples more than half a pixel outside get no coverage.
        const float d = art::sd_round_rect(x, y, 1, 1, s - 1, s - 1, 5);
        if (d > 0.5f) return 0.0f;
        // Lighter at the top, a darker rim.
        c = art::mix(base * 1.25f, base * 0.8f, y / s);
        // Samples within 1.5 pixels inside the edge get the dark rim.
        if (d > -1.5f) c = base * 0.55f;
        // Strokes are 0.8 font units each side of the centre line.
        if (art::text_distance(digit, (x - left) / glyph, (y - top) / glyph) < 0.8f) c = {1, 1, 1};
        return art::coverage(d);
    });
}

}  // namespace

std::vector<PictureFile> draw_slot_badges() {
    static const char* kNames[7] = {"hot5", "hot6", "hot7", "hot8", "hot9", "hotA", "hotB"};
    std::vector<PictureFile> files;
    for (int slot = 1; slot <= 7; ++slot)
        files.push_back({kNames[slot - 1], art::bmp32(kSlotBadgeSize, kSlotBadgeSize, slot_badge(slot))});
    return files;
}

std::vector<std::uint32_t> draw_builder_icon() {
    const float s = kBuilderIconSize;
    return render(kBuilderIconSize, [&](float x, float y, Rgb& c) {
        const float d = art::sd_round_rect(x, y, 4, 4, s - 4, s - 4, 22);
        if (d > 0.5f) return 0.0f;
        const float horizon = 70;
        if (y < horizon) {
            c = art::mix(art::hex(0x2E7FD6), art::hex(0xA9DBFF), y / horizon);
            // A low sun and a row of hills along the horizon.
            if (art::sd_circle(x, y, 92, 40, 11) < 0) c = art::hex(0xFFE08A);
            // Two sines give the wavy hill line; below it, and above the horizon at 70, is hill
            // green.
            const float hill = horizon - 12 - 9 * std::sin(x * 0.07f) - 5 * std::sin(x * 0.19f + 1);
            if (y > hill) c = art::mix(art::hex(0x2F6B3A), art::hex(0x3F8A45), (y - hill) / 20);
        } else {
            c = art::mix(art::hex(0x8FB35A), art::hex(0x5A7D35), (y - horizon) / (s - horizon));
            // The hot spot arrow on the floor, pointing into the picture.
            const float arrow[] = {64, 80, 86, 102, 74, 102, 74, 116, 54, 116, 54, 102, 42, 102};
            if (art::inside_polygon(x, y, arrow)) c = art::hex(0xFF8C1A);
        }
        // The frame of the panorama band.
        if (d > -4) c = art::hex(0x10325E);
        return art::coverage(d);
    });
}

}  // namespace tour::artgen
