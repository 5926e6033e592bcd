/*
 * Draws the sample's non-panorama media from code alone. draw_map and draw_poster paint Images
 * with the anonymous helpers: fill tests a shape predicate at every pixel and blends the covered
 * ones, and draw_text does the same for stroke-font text inside a padded box. The four sound
 * functions build sample buffers at kRate that pass through sample_of before they become WAV
 * bytes, or hand a note list to art::midi_file. Every random choice comes from an art::Random with
 * a fixed seed, so each call returns the same picture or sound.
 */
#include "sample/sample_media.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/noise.h"
#include "assets/art/shapes.h"
#include "assets/art/stroke_font.h"

namespace tour::sample {

using art::hex;
using art::Rgb;

namespace {

// One full turn in radians: multiplied by a frequency in Hz and a time in seconds it gives a
// sine's phase.
constexpr double kTau = 6.283185307179586;
// Sample rate in Hz shared by all three WAV sounds, so 4 seconds is 88200 samples.
constexpr int kRate = 22050;

// Draws text with its top-left corner at (x, y), `size` pixels high.
void draw_text(art::Image& img, const std::string& text, float x, float y, float size, Rgb colour,
               float weight = 0.55f) {
    // s turns pixels into glyph units. The scan covers the text's box padded by one `size` on
    // every side, clipped to the image, so strokes that reach past the nominal box are still
    // drawn.
    const float s = size / art::kGlyphHeight;
    const int x0 = std::max(0, int(x - size)), x1 = std::min(img.width, int(x + art::text_width(text) * s + size));
    const int y0 = std::max(0, int(y - size)), y1 = std::min(img.height, int(y + 2 * size));
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            float cover = 0;
            // Each pixel is tested at a 3 x 3 grid of sub-points, and every sub-point within
            // `weight` glyph units of a stroke adds 1/9 to the coverage, so edges blend instead of
            // stepping.
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    const float fx = (px + (i + 0.5f) / 3 - x) / s, fy = (py + (j + 0.5f) / 3 - y) / s;
                    if (art::text_distance(text, fx, fy) < weight) cover += 1.0f / 9;
                }
            img.at(px, py) = art::mix(img.at(px, py), colour, cover);
        }
}

template <class Inside>
void fill(art::Image& img, Rgb colour, Inside inside) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            float cover = 0;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i)
                    if (inside(x + (i + 0.5f) / 2, y + (j + 0.5f) / 2)) cover += 0.25f;
            if (cover > 0) img.at(x, y) = art::mix(img.at(x, y), colour, cover);
        }
}

// Clamps to -1..1 and scales by 32000, which stays inside the int16 range: 0.5 becomes 16000, and
// 1.7 is clamped to 32000.
std::int16_t sample_of(double v) { return std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32000)); }

}  // namespace

art::Image draw_map(const std::vector<MapMark>& marks) {
    art::Image img(800, 600);
    // The background mixes two greens by a noise value whose x and y arguments change by 1 every
    // 60 pixels.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.at(x, y) = art::mix(hex(0x9DBF7A), hex(0xB5D08E), art::fbm(x / 60.0f, y / 60.0f, 77, 4));
    // Paths between the marked spots.
    for (std::size_t k = 0; k + 1 < marks.size(); ++k) {
        // Each consecutive pair of marks is joined by the points within 7 px of their segment, a
        // path about 14 px wide. With fewer than two marks no path is drawn.
        const MapMark a = marks[k], b = marks[k + 1];
        fill(img, hex(0xE3D3A8), [&](float x, float y) { return art::dist_segment(x, y, a.x, a.y, b.x, b.y) < 7; });
    }
    // The two rooms (hall and gallery) under one roof, and the garden wall.
    if (marks.size() >= 2) {
        // Only the first two marks are read, as hall and gallery. The roof reaches 60 px beyond
        // the hall's mark and 50 or 65 px beyond the gallery's, and the two room floors are drawn
        // on top of it.
        const MapMark h = marks[0], g = marks[1];
        fill(img, hex(0x8C8C94), [&](float x, float y) {
            return art::sd_round_rect(x, y, h.x - 60, h.y - 60, g.x + 50, g.y + 65, 4) < 0;
        });
        fill(img, hex(0xD8D0C0), [&](float x, float y) {
            return art::sd_round_rect(x, y, h.x - 52, h.y - 52, h.x + 52, h.y + 52, 2) < 0 ||
                   art::sd_round_rect(x, y, g.x - 42, g.y - 57, g.x + 42, g.y + 57, 2) < 0;
        });
    }
    // Trees.
    art::Random rnd(5);
    // Forty candidates come from seed 5, with centres 20..780 by 20..580 and radius 8..16. Any
    // candidate within 70 px of a mark is dropped, so fewer than 40 trees may appear and none
    // covers a dot or label.
    for (int k = 0; k < 40; ++k) {
        const float tx = 20 + rnd.uniform() * 760, ty = 20 + rnd.uniform() * 560, r = 8 + rnd.uniform() * 8;
        bool clear = true;
        for (const MapMark& m : marks) clear = clear && std::hypot(tx - m.x, ty - m.y) > 70;
        if (!clear) continue;
        fill(img, hex(0x3C7A34), [&](float x, float y) { return std::hypot(x - tx, y - ty) < r; });
    }
    for (const MapMark& m : marks) {
        // Each mark gets a red disc of radius 7 with a white centre of radius 3. Its label is 14
        // px high, 12 px to the right of the mark and 22 px above it.
        fill(img, hex(0xC0392B), [&](float x, float y) { return std::hypot(x - m.x, y - m.y) < 7; });
        fill(img, hex(0xFFFFFF), [&](float x, float y) { return std::hypot(x - m.x, y - m.y) < 3; });
        draw_text(img, m.label, float(m.x + 12), float(m.y - 22), 14, hex(0x202020));
    }
    // A compass rose in the corner.
    fill(img, hex(0x202020), [](float x, float y) {
        // Three x, y vertex pairs make a narrow triangle whose tip at (740, 30) points up, which
        // is north on the plan. The "N" is drawn beneath it.
        const float n[] = {740, 30, 750, 70, 730, 70};
        return art::inside_polygon(x, y, n);
    });
    draw_text(img, "N", 734, 76, 16, hex(0x202020));
    draw_text(img, "SAMPLE SITE", 24, 560, 18, hex(0x303030));
    return img;
}

art::Image draw_poster() {
    art::Image img(640, 480);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Squaring t keeps the upper sky near the first colour for longer: halfway down, t =
            // 0.5 gives a mix of only 0.25.
            const float t = y / 480.0f;
            img.at(x, y) = art::mix(hex(0x14305A), hex(0xE07A3A), t * t);
        }
    // Sun, mountains and a lake.
    fill(img, hex(0xFFD866), [](float x, float y) { return std::hypot(x - 450, y - 250) < 60; });
    fill(img, hex(0x2A2440), [](float x, float y) {
        // The ridge line is y 330 raised by two Gaussian bumps, 90 px centred on x 200 and 60 px
        // centred on x 520. Everything below the line is filled, so at x 200 the ridge sits near y
        // 240.
        return y > 330 - 90 * std::exp(-std::pow((x - 200) / 120, 2.0f)) - 60 * std::exp(-std::pow((x - 520) / 90, 2.0f));
    });
    // The lake covers everything below y 380, including the mountains' foot.
    fill(img, hex(0x1A3A5A), [](float, float y) { return y > 380; });
    // 320 is half of the 640 px width. The text's width in glyph units times size / kGlyphHeight
    // is its pixel width, and half of that is taken off.
    const auto centred = [](const char* text, float size) { return 320 - art::text_width(text) * size / art::kGlyphHeight / 2; };
    draw_text(img, "SAMPLE TOUR", centred("SAMPLE TOUR", 48), 44, 48, hex(0xFFFFFF), 0.6f);
    draw_text(img, "A PICTURE OBJECT", centred("A PICTURE OBJECT", 22), 420, 22, hex(0xF0E0C0));
    return img;
}

art::Bytes music_loop() {
    // Frequencies that complete whole cycles in 8 seconds, so the loop joins.
    const double notes[][3] = {{220.0, 277.125, 329.625}, {196.0, 246.875, 293.625}};
    const int n = 8 * kRate;
    std::vector<std::int16_t> s(n);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // The first 4 seconds play chord 0 and the last 4 seconds chord 1.
        const int chord = t < 4 ? 0 : 1;
        // edge is the distance to the nearest chord boundary (0, 4 or 8 s), and swell ramps over
        // 0.25 s: at t 4.1, edge is 0.1 and swell is 0.4. Both the chord change and the wrap from
        // 8 s back to 0 happen at zero amplitude.
        const double edge = std::min(t - chord * 4, (chord + 1) * 4 - t);
        const double swell = std::min(1.0, edge / 0.25);
        double v = 0;
        // Each note adds its octave at 0.3, so three notes peak at 3.9; times 0.16 that is at most
        // 0.624, and this sound never reaches sample_of's clamp. The 0.25 Hz tremolo completes two
        // cycles in 8 s, so it joins as well.
        for (double f : notes[chord]) v += std::sin(kTau * f * t) + 0.3 * std::sin(kTau * 2 * f * t);
        v *= 0.16 * swell * (0.85 + 0.15 * std::sin(kTau * 0.25 * t));
        s[i] = sample_of(v);
    }
    return art::wav_mono16(s, kRate);
}

art::Bytes midi_tune() {
    // I - vi - IV - V in C, each chord broken upwards twice per bar.
    const int chords[][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    std::vector<art::MidiNote> notes;
    for (int bar = 0; bar < 8; ++bar) {
        const int* chord = chords[bar % 4];
        const double start = bar * 2.0;
        // The bass is an octave below the chord's first key and lasts 1.9 s of the 2 s bar.
        notes.push_back({start, 1.9, chord[0] - 12, 90});
        for (int step = 0; step < 8; ++step) {
            // Steps 3 to 5 are raised 12, so the C chord plays 60, 64, 67, 72, 76, 79, 60, 64 at
            // quarter-second steps. The first step is struck at 100 and the rest at 80.
            const int key = chord[step % 3] + (step >= 3 && step < 6 ? 12 : 0);
            notes.push_back({start + step * 0.25, 0.4, key, step == 0 ? 100 : 80});
        }
    }
    return art::midi_file(notes, 46);  // orchestral harp
}

art::Bytes fountain() {
    const int n = 4 * kRate;
    std::vector<std::int16_t> s(n);
    art::Random rnd(11);
    // low and band carry state across samples as two one-pole low-pass filters. low follows the
    // white noise with factor 0.25, band follows low with 0.6, and the output is low minus half of
    // band.
    double low = 0, band = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double white = rnd.uniform() * 2 - 1;
        low += 0.25 * (white - low);
        band += 0.6 * (low - band);
        // The sound fades in and out over 0.2 s (t 0.1 gives 0.5) and swells slowly at 0.75 Hz.
        const double fade = std::min({1.0, t / 0.2, (4 - t) / 0.2});
        s[i] = sample_of(fade * 0.9 * (low - 0.5 * band) * (0.8 + 0.2 * std::sin(kTau * 0.75 * t)));
    }
    return art::wav_mono16(s, kRate);
}

art::Bytes birds() {
    const int n = 4 * kRate;
    std::vector<double> v(n, 0);
    art::Random rnd(23);
    for (int call = 0; call < 9; ++call) {
        // Nine calls start anywhere up to half a second before the end.
        const int start = int(rnd.uniform() * (n - kRate / 2));
        const double f0 = 2600 + rnd.uniform() * 1800, sweep = 1200 + rnd.uniform() * 1600;
        const int chirps = 2 + int(rnd.uniform() * 3);
        for (int c = 0; c < chirps; ++c) {
            // Chirps are 0.11 s apart and each lasts 0.07 s, which is 1543 samples.
            const int at = start + c * int(0.11 * kRate);
            double phase = 0;
            for (int i = 0; i < int(0.07 * kRate) && at + i < n; ++i) {
                const double u = double(i) / (0.07 * kRate);
                // The phase is accumulated sample by sample, so the rising frequency from f0 to f0
                // + sweep stays continuous. The half-sine envelope sin(pi u) starts and ends each
                // chirp at zero.
                phase += kTau * (f0 + sweep * u) / kRate;
                v[at + i] += 0.35 * std::sin(kTau * 0.5 * u) * std::sin(phase);
            }
        }
    }
    // Overlapping chirps are summed in doubles and clamped only once, at conversion.
    std::vector<std::int16_t> s(n);
    for (int i = 0; i < n; ++i) s[i] = sample_of(v[i]);
    return art::wav_mono16(s, kRate);
}

}  // namespace tour::sample
