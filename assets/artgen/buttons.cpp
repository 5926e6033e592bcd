/*
 * Draws the player window's round bevelled buttons and encodes each as a 32-bit bitmap. symbol_of
 * turns a button name into a test that says whether a point, in pixels with y down, lies on the
 * button's light symbol. draw_button samples every pixel 4 x 4 times and shades each sample as
 * rim, bevel or face. It lays the symbol's shadow and then the symbol over the face, and averages
 * the samples into one ARGB pixel whose alpha is the share of samples inside the knob.
 * draw_buttons walks button_names in order and wraps each picture with art::bmp32.
 */
#include "assets/artgen/buttons.h"

#include <cmath>
#include <functional>

#include "assets/art/image.h"
#include "assets/art/shapes.h"
#include "assets/art/stroke_font.h"

namespace tour::artgen {

namespace {

constexpr int S = kButtonSize;
constexpr float kPi = 3.14159265f;
constexpr float kCentre = 16, kRadius = 14.5f;

using art::hex;
using art::Rgb;
using Symbol = std::function<bool(float x, float y)>;

// The test is true where art::dist_segment from the point to segment a-b is under half the width,
// so the width is the full thickness of the line.
bool stroke(float x, float y, float ax, float ay, float bx, float by, float width = 2.2f) {
    return art::dist_segment(x, y, ax, ay, bx, by) < width / 2;
}

// atan2 with y pointing down makes positive angles run clockwise on screen. Its range is -pi..pi,
// so an arc that crosses the left side, where the angle wraps, has to be drawn as two calls, as
// "tour" does.
bool ring(float x, float y, float cx, float cy, float r, float width, float a0 = -kPi, float a1 = kPi) {
    if (std::fabs(std::hypot(x - cx, y - cy) - r) > width / 2) return false;
    const float a = std::atan2(y - cy, x - cx);
    return a >= a0 && a <= a1;
}

// The three corners are passed as one flat x, y list to art::inside_polygon.
bool triangle(float x, float y, float x0, float y0, float x1, float y1, float x2, float y2) {
    const float t[] = {x0, y0, x1, y1, x2, y2};
    return art::inside_polygon(x, y, t);
}

// Scales the glyphs so they are 13 pixels tall (s pixels per glyph unit) and centres the text on
// the knob; the top edge lands at 16 - 6.5 = 9.5. The point is mapped back into glyph units, so
// the 0.75 threshold gives a pen 1.5 glyph units wide, or 1.5 * s pixels.
bool letter(const char* text, float x, float y) {
    const float size = 13, s = size / art::kGlyphHeight;
    const float left = kCentre - art::text_width(text) * s / 2, top = kCentre - size / 2;
    return art::text_distance(text, (x - left) / s, (y - top) / s) < 0.75f;
}

// The outline of a window: a thin frame with a thick title bar on top.
bool frame(float x, float y, float x0, float y0, float x1, float y1) {
    // Points farther than 0.9 outside the rectangle are rejected. The left, right and bottom edges
    // are bands 1.8 wide, and the title bar runs from y0 - 0.9 to y0 + 2.6, which makes it 3.5
    // pixels thick.
    if (x < x0 - 0.9f || x > x1 + 0.9f || y < y0 - 0.9f || y > y1 + 0.9f) return false;
    const bool edge = x < x0 + 0.9f || x > x1 - 0.9f || y > y1 - 0.9f;
    return edge || y < y0 + 2.6f;
}

// Lens ring centred at (14, 14) with a thicker handle toward the bottom right. The horizontal bar
// is always drawn, giving the minus sign; plus adds the vertical bar.
bool magnifier(float x, float y, bool plus) {
    if (ring(x, y, 14, 14, 6.5f, 2.2f) || stroke(x, y, 19, 19, 24, 24, 3.2f)) return true;
    if (stroke(x, y, 11, 14, 17, 14, 1.8f)) return true;
    return plus && stroke(x, y, 14, 11, 14, 17, 1.8f);
}

// The box at x 7..11 and the cone both reach the rectangle x 10..16, y 13..19, which fills the
// joint between them so no notch shows.
bool speaker(float x, float y) {
    return art::sd_round_rect(x, y, 7, 13, 11, 19, 0.5f) < 0 || triangle(x, y, 10, 16, 16, 9, 16, 23) ||
           (x > 10 && x < 16 && y > 13 && y < 19);
}

bool eye(float x, float y) {
    // Normalises the offset by the ellipse's half-axes, 10 across and 5.5 down. d < 1 is inside
    // the outline, and d > 0.55 keeps only the rim.
    const float dx = (x - kCentre) / 10, dy = (y - kCentre) / 5.5f;
    const float d = dx * dx + dy * dy;
    if (std::hypot(x - kCentre, y - kCentre) < 3.2f) return true;  // the pupil
    // The inner edge of the rim lies about 4.1 pixels above and below the centre, which leaves a
    // gap around the pupil of radius 3.2.
    return d < 1 && d > 0.55f;
}

// Names are compared in order. An unknown name falls through to a symbol that is always false, so
// its button is a plain knob. Pressed and unpressed pairs share a symbol, and draw_button decides
// the pressed look from the name.
Symbol symbol_of(const std::string& name) {
    if (name == "left") return [](float x, float y) { return triangle(x, y, 9, 16, 20, 9, 20, 23); };
    if (name == "right") return [](float x, float y) { return triangle(x, y, 23, 16, 12, 9, 12, 23); };
    if (name == "up") return [](float x, float y) { return triangle(x, y, 16, 9, 9, 20, 23, 20); };
    if (name == "down") return [](float x, float y) { return triangle(x, y, 16, 23, 9, 12, 23, 12); };
    if (name == "dleft")
        return [](float x, float y) { return triangle(x, y, 6, 16, 15, 10, 15, 22) || triangle(x, y, 15, 16, 24, 10, 24, 22); };
    if (name == "dright")
        return [](float x, float y) { return triangle(x, y, 26, 16, 17, 10, 17, 22) || triangle(x, y, 17, 16, 8, 10, 8, 22); };
    if (name == "stop") return [](float x, float y) { return x > 10.5f && x < 21.5f && y > 10.5f && y < 21.5f; };
    if (name == "uright") return [](float x, float y) { return magnifier(x, y, true); };
    if (name == "uleft") return [](float x, float y) { return magnifier(x, y, false); };
    // A closed zigzag outline of eight points, with (i + 1) % 8 joining the last point back to the
    // first, plus two fold lines.
    if (name == "map")
        return [](float x, float y) {
            const float p[][2] = {{7, 10}, {13, 8}, {19, 10}, {25, 8}, {25, 22}, {19, 24}, {13, 22}, {7, 24}};
            for (int i = 0; i < 8; ++i)
                if (stroke(x, y, p[i][0], p[i][1], p[(i + 1) % 8][0], p[(i + 1) % 8][1], 1.8f)) return true;
            return stroke(x, y, 13, 8, 13, 22, 1.4f) || stroke(x, y, 19, 10, 19, 24, 1.4f);
        };
    if (name == "tour")
        return [](float x, float y) {
            // The arc covers every angle except -0.9 pi .. -0.35 pi above the centre, and the
            // arrowhead triangle sits in that gap. It takes two ring calls because the arc passes
            // through the wrap at +/- pi.
            return ring(x, y, 16, 16, 7, 2.4f, -kPi * 0.35f, kPi) || ring(x, y, 16, 16, 7, 2.4f, -kPi, -kPi * 0.9f) ||
                   triangle(x, y, 19.5f, 7, 26, 12, 18.5f, 14.5f);
        };
    if (name == "fish1") return [](float x, float y) { return letter("D", x, y); };
    if (name == "fish2") return [](float x, float y) { return letter("M", x, y); };
    if (name == "fish3") return [](float x, float y) { return letter("H", x, y); };
    if (name == "os4") return [](float x, float y) { return letter("?", x, y); };
    if (name == "about")
        return [](float x, float y) {
            // The "i": a dot at (16, 10), a stem, a short serif at the top left of the stem, and a
            // foot at the bottom.
            return std::hypot(x - 16, y - 10) < 1.9f || (std::fabs(x - 16) < 1.4f && y > 13.5f && y < 23) ||
                   (std::fabs(x - 15) < 2.5f && std::fabs(y - 14.2f) < 0.8f) || (std::fabs(x - 16) < 3.5f && std::fabs(y - 22.3f) < 0.9f);
        };
    if (name == "sndon")
        return [](float x, float y) {
            // Two sound-wave arcs of radius 5 and 9, both spanning -pi/3..pi/3, to the right of
            // the speaker.
            return speaker(x, y) || ring(x, y, 15, 16, 5, 1.6f, -kPi / 3, kPi / 3) || ring(x, y, 15, 16, 9, 1.6f, -kPi / 3, kPi / 3);
        };
    if (name == "sndoff")
        return [](float x, float y) { return speaker(x, y) || stroke(x, y, 19, 12, 25, 20, 1.8f) || stroke(x, y, 25, 12, 19, 20, 1.8f); };
    if (name == "os5")
        return [](float x, float y) {
            // A head of radius 4, and shoulders drawn as the upper half of an ellipse centred at
            // (16, 24), clipped to rows 17..24.
            return std::hypot(x - 16, y - 11) < 4 || (y > 17 && y < 24 && std::hypot((x - 16) / 8, (y - 24) / 7) < 1);
        };
    if (name == "obj1" || name == "obj11") return eye;
    if (name == "obj2" || name == "obj22")
        return [](float x, float y) { return (eye(x, y) && !stroke(x, y, 8, 23, 24, 9, 4.2f)) || stroke(x, y, 8, 23, 24, 9, 1.8f); };
    if (name == "objexit_e")
        return [](float x, float y) { return stroke(x, y, 10, 10, 22, 22, 2.8f) || stroke(x, y, 22, 10, 10, 22, 2.8f); };
    if (name == "objprint_e")
        return [](float x, float y) {
            const bool body = art::sd_round_rect(x, y, 7, 13, 25, 21, 1.5f) < 0;
            const bool paper_in = x > 11 && x < 21 && y > 7 && y < 13.5f;
            // The paper leaving the printer is hollow: its inner rectangle is cut out, leaving a
            // border.
            const bool paper_out = x > 11 && x < 21 && y > 19 && y < 25 && !(x > 12.5f && x < 19.5f && y > 20 && y < 23.5f);
            return body || paper_in || paper_out;
        };
    if (name == "wmin") return [](float x, float y) { return stroke(x, y, 10, 21, 22, 21, 3); };
    if (name == "wmax") return [](float x, float y) { return frame(x, y, 9.5f, 9.5f, 22.5f, 22.5f); };
    if (name == "wrestore")
        return [](float x, float y) {
            // The back window shows only where the front one leaves it.
            const bool front = frame(x, y, 8.5f, 13.5f, 19.5f, 23.5f);
            // behind is the rectangle of the front window. The back window's frame is drawn only
            // outside it, so the front window hides what lies under it.
            const bool behind = x > 8.5f && x < 19.5f && y > 13.5f && y < 23.5f;
            return front || (!behind && frame(x, y, 13.5f, 8.5f, 24.5f, 18.5f));
        };
    if (name == "wexit")
        return [](float x, float y) { return stroke(x, y, 11, 11, 21, 21, 3.4f) || stroke(x, y, 21, 11, 11, 21, 3.4f); };
    return [](float, float) { return false; };
}

// Sample offsets are (i + 0.5) / 4 inside each pixel. t runs from 0 at the knob's top (y 1.5) to 1
// at its bottom (y 30.5). The outer 1.3 pixels are a dark rim, and the next 1.7 pixels are the
// bevel.
std::vector<std::uint32_t> draw_button(const std::string& name) {
    const Symbol symbol = symbol_of(name);
    const bool pressed = name == "obj11" || name == "obj22";
    std::vector<std::uint32_t> out(S * S, 0);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            Rgb sum;
            float cover = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    const float px = x + (i + 0.5f) / 4, py = y + (j + 0.5f) / 4;
                    const float r = std::hypot(px - kCentre, py - kCentre);
                    if (r > kRadius) continue;
                    cover += 1;
                    // Rim: light at the top left, dark at the bottom right; face:
                    // a vertical gradient, reversed when pressed.
                    const float t = (py - (kCentre - kRadius)) / (2 * kRadius);
                    Rgb c;
                    if (r > kRadius - 1.3f) {
                        c = hex(0x101214);
                    } else if (r > kRadius - 3) {
                        // lit is 1 on the top-left diagonal and 0 on the bottom-right diagonal.
                        // For example, with dx = dy = -r / sqrt 2, dx + dy = -r * sqrt 2, which
                        // gives lit = 1.
                        const float lit = 0.5f - 0.5f * ((px - kCentre) + (py - kCentre)) / (r * 1.4142f);
                        c = art::mix(hex(0x2A2E33), hex(0xC8CED6), pressed ? 1 - lit : lit);
                    } else {
                        c = art::mix(hex(0x6A727C), hex(0x24282D), pressed ? 1 - t : t);
                        // Unpressed knobs get a soft highlight: an ellipse centred at (16, 9), 9
                        // by 4.5, mixed 18 % toward white.
                        if (!pressed && std::hypot((px - kCentre) / 9, (py - 9) / 4.5f) < 1) c = art::mix(c, hex(0xFFFFFF), 0.18f);
                        // Unpressed, the shadow is the symbol moved 0.8 pixels right and down.
                        // Pressed, it moves only 0.8 pixels right, while the symbol itself is
                        // sampled 0.8 lower, which shows it 0.8 higher. The symbol is drawn after
                        // the shadow, so the shadow shows only beside it.
                        if (symbol(px - 0.8f, py - 0.8f + (pressed ? 0.8f : 0))) c = hex(0x0C0E10);  // shadow
                        if (symbol(px, py - (pressed ? -0.8f : 0)))
                            c = pressed ? hex(0xFFC24A) : hex(0xF4F6F8);
                    }
                    sum = sum + c;
                }
            if (cover == 0) continue;
            // The colour is averaged over covered samples only, so edge pixels keep their full
            // colour and the alpha byte alone carries the coverage; the colour is not
            // premultiplied.
            const Rgb c = sum * (1 / cover);
            // Packed as 0xAARRGGBB, row by row from the top, at index y * S + x.
            out[std::size_t(y) * S + x] = std::uint32_t(art::to_byte(cover / 16)) << 24 |
                                          std::uint32_t(art::to_byte(c.r)) << 16 |
                                          std::uint32_t(art::to_byte(c.g)) << 8 | art::to_byte(c.b);
        }
    return out;
}

}  // namespace

// A function-local static is built once, on the first call. draw_buttons follows this order, and
// the names are the resource names the files are written under.
const std::vector<std::string>& button_names() {
    static const std::vector<std::string> names = {
        "map",   "tour",  "dleft", "dright", "uright", "uleft", "left",  "right", "up",    "down",
        "stop",  "fish1", "fish2", "fish3",  "about",  "os4",   "os5",   "sndon", "sndoff", "obj1",
        "obj2",  "obj11", "obj22", "objexit_e", "objprint_e", "wmin", "wmax", "wrestore", "wexit"};
    return names;
}

std::vector<ButtonFile> draw_buttons() {
    std::vector<ButtonFile> out;
    for (const std::string& name : button_names()) out.push_back({name, art::bmp32(S, S, draw_button(name))});
    return out;
}

}  // namespace tour::artgen
