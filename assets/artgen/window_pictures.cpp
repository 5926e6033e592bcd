#include "assets/artgen/window_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "assets/art/image.h"
#include "assets/art/shapes.h"
#include "assets/art/stroke_font.h"

namespace tour::artgen {

namespace {

using art::hex;
using art::Rgb;

constexpr float kPi = 3.14159265f;

// The colour at a point, or nothing where the picture is transparent.
using Paint = std::function<std::optional<Rgb>(float x, float y)>;

// Samples `paint` 4 x 4 times a pixel: the colour is the mean of the
// covered samples, the alpha the share covered.
std::vector<std::uint32_t> render(int w, int h, const Paint& paint) {
    std::vector<std::uint32_t> out(std::size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb sum;
            float cover = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i)
                    if (const auto c = paint(x + (i + 0.5f) / 4, y + (j + 0.5f) / 4)) {
                        sum = sum + *c;
                        cover += 1;
                    }
            if (cover == 0) continue;
            const Rgb c = sum * (1 / cover);
            out[std::size_t(y) * w + x] = std::uint32_t(art::to_byte(cover / 16)) << 24 |
                                          std::uint32_t(art::to_byte(c.r)) << 16 |
                                          std::uint32_t(art::to_byte(c.g)) << 8 | art::to_byte(c.b);
        }
    return out;
}

// The buttons' colours: black rim, a bevel lit from the top left, a face
// shading from grey at the top to near black at the bottom.
const Rgb kRim = hex(0x101214), kBevelDark = hex(0x2A2E33), kBevelLight = hex(0xC8CED6);
const Rgb kFaceTop = hex(0x6A727C), kFaceBottom = hex(0x24282D), kInk = hex(0xF4F6F8);

// A bevelled metal plate of the signed distance `d` (negative inside):
// the light falls from the top left, so the bevel is lit where the
// outline's normal (nx, ny) points that way. `t` runs 0..1 down the face.
std::optional<Rgb> plate(float d, float nx, float ny, float t) {
    if (d > 0) return std::nullopt;
    if (d > -1.3f) return kRim;
    if (d > -3) return art::mix(kBevelDark, kBevelLight, 0.5f - 0.5f * (nx + ny) / 1.4142f);
    Rgb c = art::mix(kFaceTop, kFaceBottom, t);
    if (t < 0.3f) c = art::mix(c, hex(0xFFFFFF), 0.16f * (1 - t / 0.3f));  // the shine along the top
    return c;
}

// The normal of a distance field by central differences.
template <class Field>
std::pair<float, float> normal(const Field& field, float x, float y) {
    const float e = 0.25f;
    const float nx = field(x + e, y) - field(x - e, y), ny = field(x, y + e) - field(x, y - e);
    const float n = std::hypot(nx, ny);
    return n > 0 ? std::pair{nx / n, ny / n} : std::pair{0.0f, 0.0f};
}

// A plate of w x h with rounded corners, an engraved groove `inset`
// pixels inside its edge, and rivets at the two ends when `rivets`.
Paint title_plate(float w, float h, float radius, float inset, bool rivets) {
    return [=](float x, float y) -> std::optional<Rgb> {
        const auto field = [&](float px, float py) { return art::sd_round_rect(px, py, 0.5f, 0.5f, w - 0.5f, h - 0.5f, radius); };
        const float d = field(x, y);
        const auto [nx, ny] = normal(field, x, y);
        auto c = plate(d, nx, ny, y / h);
        if (!c || d > -3) return c;
        // The groove: a dark line with a light one under it, as if cut.
        const float g = art::sd_round_rect(x, y, inset, inset, w - inset, h - inset, std::max(1.0f, radius - inset));
        if (std::fabs(g) < 0.5f) return art::mix(*c, hex(0x000000), 0.55f);
        if (std::fabs(g - 1) < 0.5f) return art::mix(*c, hex(0xFFFFFF), 0.22f);
        if (rivets)
            for (const float cx : {inset + 6.5f, w - inset - 6.5f}) {
                const float r = std::hypot(x - cx, y - h / 2);
                if (r < 3.2f) {
                    const float lit = 0.5f - 0.35f * ((x - cx) + (y - h / 2)) / 3.2f;
                    return r > 2.5f ? kRim : art::mix(kBevelDark, kBevelLight, lit);
                }
            }
        return c;
    };
}

// Stroke-font text of `size` pixels, centred at (cx, cy): light ink with
// a dark shadow below and to the right, over `under`.
Paint engraved(Paint under, const char* text, float size, float cx, float cy) {
    const float s = size / art::kGlyphHeight;
    const float left = cx - art::text_width(text) * s / 2, top = cy - size / 2;
    return [=](float x, float y) -> std::optional<Rgb> {
        auto c = under(x, y);
        if (!c) return c;
        if (art::text_distance(text, (x - left) / s, (y - top) / s) < 0.42f) return kInk;
        if (art::text_distance(text, (x - 0.8f - left) / s, (y - 0.8f - top) / s) < 0.42f) return hex(0x0C0E10);
        return c;
    };
}

std::optional<Rgb> line_m(float x, float y) {
    constexpr float w = 227, mid = w / 2, cy = 3.5f;
    // The diamond in the middle.
    const float dd = std::fabs(x - mid) / 3.5f + std::fabs(y - cy) / 3.5f;
    if (dd < 1) return dd > 0.7f ? kRim : art::mix(kBevelLight, hex(0xFFC24A), 0.6f);
    // The line fades out towards both ends (its alpha, by thinning).
    const float fade = 1 - std::pow(std::fabs(x - mid) / mid, 3.0f);
    if (std::fabs(y - (cy - 0.5f)) < 0.5f * fade) return kBevelLight;
    if (std::fabs(y - (cy + 0.5f)) < 0.5f * fade) return kRim;
    return std::nullopt;
}

std::optional<Rgb> film_camera(float x, float y) {
    // Two reels on top, the body, the lens cone on the right.
    for (const float cx : {10.5f, 19.5f}) {
        const float r = std::hypot(x - cx, y - 8);
        if (r < 5.5f) {
            if (r > 4.6f) return kRim;
            if (r < 1.3f) return kRim;
            const float a = std::atan2(y - 8, x - cx);
            const bool hole = r > 2.2f && r < 3.6f && std::fmod(a + 2 * kPi, 2 * kPi / 3) < 0.7f;
            return hole ? kBevelDark : art::mix(kBevelLight, kFaceTop, (y - 2.5f) / 11);
        }
    }
    const float body = art::sd_round_rect(x, y, 3.5f, 13.5f, 23.5f, 27.5f, 2);
    if (body < 0) {
        if (body > -1.2f) return kRim;
        Rgb c = art::mix(kFaceTop, kFaceBottom, (y - 13.5f) / 14);
        if (std::hypot(x - 8, y - 17.5f) < 1.4f) c = hex(0xE03A2E);  // the recording light
        return c;
    }
    const float cone[] = {23, 18, 29.5f, 14, 29.5f, 27, 23, 23};
    if (art::inside_polygon(x, y, cone)) {
        const bool edge = x > 28.5f || x < 23.8f;
        return edge ? kRim : art::mix(kBevelLight, kBevelDark, (y - 14) / 13);
    }
    return std::nullopt;
}

std::optional<Rgb> folded_map(float x, float y) {
    // Three panels, folded in and out: the middle one lies in shade.
    const float top[] = {3, 8, 12, 5, 20, 8, 29, 5};
    const float bottom[] = {3, 27, 12, 24, 20, 27, 29, 24};
    if (x < 2.5f || x > 29.5f) return std::nullopt;
    int panel = x < 12 ? 0 : x < 20 ? 1 : 2;
    const float x0 = top[panel * 2], x1 = top[panel * 2 + 2];
    const float u = (x - x0) / (x1 - x0);
    const float y0 = top[panel * 2 + 1] + u * (top[panel * 2 + 3] - top[panel * 2 + 1]);
    const float y1 = bottom[panel * 2 + 1] + u * (bottom[panel * 2 + 3] - bottom[panel * 2 + 1]);
    if (y < y0 - 0.7f || y > y1 + 0.7f) return std::nullopt;
    if (y < y0 + 0.5f || y > y1 - 0.5f || x < 3.5f || x > 28.5f || std::fabs(x - 12) < 0.45f || std::fabs(x - 20) < 0.45f)
        return kRim;
    Rgb c = hex(0xE8DDB5);
    if (std::hypot((x - 9) / 4.5f, (y - 19) / 3.5f) < 1) c = hex(0x7FB069);        // a wood
    if (std::fabs(y - (14 + 4 * std::sin(x * 0.45f))) < 0.9f) c = hex(0x4A90C8);   // a river
    if (panel == 1) c = c * 0.78f;
    // The pin.
    const float pin = std::hypot(x - 23, y - 13);
    if (pin < 2.8f) return pin > 2.1f ? kRim : hex(0xE03A2E);
    if (std::fabs(x - 23) < 0.5f && y > 15.5f && y < 20) return kRim;
    return c;
}

std::optional<Rgb> seal(float x, float y) {
    constexpr float cx = 32, cy = 27;
    const float dx = x - cx, dy = y - cy, r = std::hypot(dx, dy), a = std::atan2(dy, dx);
    const Rgb goldLight = hex(0xF2D27A), goldDark = hex(0x9C6E1C);
    // Two ribbon tails behind the rosette.
    for (const float side : {-1.0f, 1.0f}) {
        const float tail[] = {cx + side * 4, cy + 16, cx + side * 14, cy + 13, cx + side * 17, 62, cx + side * 12, 58, cx + side * 8, 63};
        if (r > 24 && art::inside_polygon(x, y, tail)) return side < 0 ? hex(0x2F5FA8) : hex(0x244C88);
    }
    const float edge = 25 + 1.8f * std::cos(16 * a);
    if (r > edge) return std::nullopt;
    if (r > edge - 1.1f) return goldDark;
    const float lit = 0.5f - 0.5f * (dx + dy) / (std::max(r, 1.0f) * 1.4142f);
    if (r > 19.5f) return art::mix(goldDark, goldLight, lit);
    if (r > 18.5f) return goldDark;
    // The face: a globe drawn in light lines on deep blue, lit at the top left.
    Rgb c = art::mix(hex(0x1D3C70), hex(0x3E6FB8), 0.5f - 0.5f * (dx + dy) / 26);
    const float globe = 12.5f;
    const bool outline = std::fabs(r - globe) < 0.7f;
    const bool equator = r < globe && std::fabs(dy) < 0.6f;
    const bool meridian = r < globe && std::fabs(std::hypot(dx / 5.5f, dy / globe) - 1) * 5.5f < 0.6f;
    const bool axis = r < globe && std::fabs(dx) < 0.6f;
    const bool latitudes = r < globe && std::fabs(std::fabs(dy) - 6.5f) < 0.5f;
    if (outline || equator || meridian || axis || latitudes) c = art::mix(c, hex(0xFFFFFF), 0.85f);
    return c;
}

Paint paint_of(const std::string& name) {
    if (name == "ttitle") return title_plate(495, 30, 9, 4.5f, true);
    if (name == "LineM") return line_m;
    if (name == "video") return film_camera;
    if (name == "mmap") return folded_map;
    if (name == "wtitle") return engraved(title_plate(200, 40, 8, 4.5f, false), "VIRTUAL REALITY", 12, 100, 20);
    return seal;
}

}  // namespace

std::vector<ButtonFile> draw_window_pictures() {
    std::vector<ButtonFile> out;
    for (const PictureSize& p : kWindowPictures)
        out.push_back({p.name, art::bmp32(p.width, p.height, render(p.width, p.height, paint_of(p.name)))});
    return out;
}

}  // namespace tour::artgen
