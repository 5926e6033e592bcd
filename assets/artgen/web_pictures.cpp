/*
 * Writes the web export's fixed files into one directory. It draws a GIF for each arrow and object
 * marker with arrow_picture and object_picture, renders two JPEG text cards, and synthesises a
 * short WAV tick.
 */
#include "assets/artgen/web_pictures.h"

#include <cmath>

#include "assets/art/gif_file.h"
#include "assets/art/image.h"
#include "assets/art/jpeg_file.h"
#include "assets/art/stroke_font.h"
#include "assets/artgen/markers.h"
#include "assets/resource_names.h"

namespace tour::artgen {

namespace {

// A dark card with a soft glow and a line of text in the stroke font.
art::Image text_card(int width, int height, const char* text, art::Rgb ink) {
    art::Image img(width, height);
    // The text is 28% of the card height. At 400 x 200 that is 56 px, with a stroke half-width of
    // 5 px (2.5% of 200). The stroke edge is a one-pixel ramp centred on that half-width.
    const float scale = height * 0.28f / art::kGlyphHeight;
    const float text_w = art::text_width(text) * scale;
    const float x0 = (width - text_w) / 2, y0 = (height - art::kGlyphHeight * scale) / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = (x - width / 2.0f) / width, dy = (y - height / 2.0f) / height;
            const float glow = std::exp(-(dx * dx + dy * dy) * 6);
            art::Rgb c = art::mix(art::hex(0x101820), art::hex(0x2A4A66), glow);
            const float d = art::text_distance(text, (x + 0.5f - x0) / scale, (y + 0.5f - y0) / scale) * scale;
            const float stroke = std::clamp(height * 0.025f - d + 0.5f, 0.0f, 1.0f);
            img.at(x, y) = art::mix(c, ink, stroke);
        }
    }
    return img;
}

// 40 ms of a quiet, soft tick.
art::Bytes short_sound() {
    // 882 samples at 22050 Hz last 40 ms. The 900 Hz tone peaks at 600 out of a range of 32767 and
    // decays by exp(-150 t), reaching about e^-6 by the end.
    constexpr int kRate = 22050, kSamples = 882;
    std::vector<std::int16_t> s(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double t = double(i) / kRate;
        s[std::size_t(i)] = std::int16_t(std::lround(600 * std::sin(2 * 3.14159265358979 * 900 * t) * std::exp(-t * 150)));
    }
    return art::wav_mono16(s, kRate);
}

}  // namespace

void write_web_files(const std::string& dir) {
    auto arrow_palette = marker_palette(false);
    // Only the arrows' body index is set to pure red; the object palette stays as marker_palette
    // gives it. kClear is the transparent index for both kinds of picture.
    arrow_palette[kBody] = 0xFF0000;
    const auto object_palette = marker_palette(true);
    for (int n = 0; n < assets::kArrowPictureCount; ++n)
        art::write_file(dir + "/ARROWG" + std::to_string(n) + ".gif",
                        art::gif8(kMarkerSize, kMarkerSize, arrow_picture(n), arrow_palette, kClear));
    for (int n = 0; n < assets::kObjectPictureCount; ++n)
        art::write_file(dir + "/OBJECTG" + std::to_string(n) + ".gif",
                        art::gif8(kMarkerSize, kMarkerSize, object_picture(n), object_palette, kClear));
    art::write_jpeg(dir + "/PRELOAD.jpg", text_card(400, 200, "LOADING", art::hex(0xE8F0F8)), 85);
    art::write_jpeg(dir + "/START_LOGO.jpg", text_card(300, 100, "VIRTUAL TOUR", art::hex(0xFFD21E)), 85);
    art::write_file(dir + "/DELETE.wav", short_sound());
}

}  // namespace tour::artgen
