/*
 * Renders the mouse pointers and the program icon as 32 x 32 ARGB pictures built from shape tests,
 * then packs them with art::cur or art::ico. Each shape is a Fill that reports whether a point
 * lies inside it and sets the point's colour. draw supersamples that Fill and adds an outline just
 * outside the shape. draw_pointers pairs each picture with its name and hot spot.
 */
#include "assets/artgen/pointers.h"

#include <cmath>
#include <functional>

#include "assets/art/image.h"
#include "assets/art/shapes.h"

namespace tour::artgen {

namespace {

constexpr int S = 32;
constexpr float kPi = 3.14159265f;

using art::Rgb;

// A pointer picture: `fill` gives the colour inside the shape (or nothing
// outside it); a dark one-and-a-half pixel outline surrounds the shape.
using Fill = std::function<bool(float x, float y, Rgb& colour)>;

// Each pixel takes 4 x 4 samples. A sample inside the shape adds its fill colour. A sample outside
// adds `line` if any of 12 points, spaced every 30 degrees on a circle of radius `ring` around it,
// lies inside; this forms the outline. The colour is the mean of the counted samples and the alpha
// is their share of 16, so 8 counted samples give alpha to_byte(0.5). A pixel with no counted
// samples stays 0, which is fully transparent.
art::IconImage draw(const Fill& fill, Rgb line = {0, 0, 0}) {
    art::IconImage img{S, std::vector<std::uint32_t>(S * S, 0)};
    const float ring = 1.4f;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            Rgb sum;
            float alpha = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    const float px = x + (i + 0.5f) / 4, py = y + (j + 0.5f) / 4;
                    Rgb c;
                    if (fill(px, py, c)) {
                        sum = sum + c;
                        alpha += 1;
                        continue;
                    }
                    for (int k = 0; k < 12; ++k) {
                        const float a = k * kPi / 6;
                        Rgb unused;
                        if (fill(px + ring * std::cos(a), py + ring * std::sin(a), unused)) {
                            sum = sum + line;
                            alpha += 1;
                            break;
                        }
                    }
                }
            if (alpha == 0) continue;
            const Rgb c = sum * (1 / alpha);
            const std::uint32_t a = art::to_byte(alpha / 16);
            img.argb[y * S + x] = a << 24 | std::uint32_t(art::to_byte(c.r)) << 16 |
                                  std::uint32_t(art::to_byte(c.g)) << 8 | art::to_byte(c.b);
        }
    return img;
}

const Rgb kWhite{1, 1, 1};

bool hand(float x, float y, Rgb& c) {
    c = kWhite;
    const bool finger = art::sd_round_rect(x, y, 10, 1.5f, 15, 18, 2.5f) < 0;
    const bool fingers = art::sd_round_rect(x, y, 15, 10, 19, 18, 2) < 0 ||
                         art::sd_round_rect(x, y, 19, 11.5f, 23, 19, 2) < 0 ||
                         art::sd_round_rect(x, y, 23, 13.5f, 26.5f, 20, 1.8f) < 0;
    const bool palm = art::sd_round_rect(x, y, 8, 15, 26.5f, 29, 4.5f) < 0;
    const float thumb[] = {8, 18, 3.5f, 13.5f, 2, 15.5f, 8, 25};
    // The finger rectangles meet near x = 15, 19 and 23, so the creases darken those columns
    // between y = 12 and 17.5.
    if (finger || fingers || palm || art::inside_polygon(x, y, thumb)) {
        // Creases between the fingers.
        if (y < 17.5f && (std::fabs(x - 15) < 0.45f || std::fabs(x - 19) < 0.45f || std::fabs(x - 23) < 0.45f) && y > 12)
            c = {0.25f, 0.25f, 0.25f};
        return true;
    }
    return false;
}

bool four_way(float x, float y, Rgb& c) {
    c = kWhite;
    const float dx = x - 16, dy = y - 16;
    if ((std::fabs(dx) < 1.6f && std::fabs(dy) < 11) || (std::fabs(dy) < 1.6f && std::fabs(dx) < 11)) return true;
    // Four heads: triangles pointing out.
    const float ax = std::fabs(dx), ay = std::fabs(dy);
    // The larger of |dx| and |dy| is the distance along an arm. Each head is therefore a triangle
    // from 8 to 15 px out, whose half-width shrinks from 5.25 at 8 to 0 at the tip.
    const bool horizontal = ax > ay;
    const float along = horizontal ? ax : ay, across = horizontal ? ay : ax;
    return along >= 8 && along <= 15 && across <= (15 - along) * 0.75f;
}

bool hourglass(float x, float y, Rgb& c) {
    c = kWhite;
    if (std::fabs(x - 16) < 8.5f && (std::fabs(y - 3.5f) < 1.8f || std::fabs(y - 28.5f) < 1.8f)) {
        c = {0.55f, 0.35f, 0.15f};
        return true;
    }
    const float dy = y - 16;
    // The half-width is 1.2 at the waist and about 7.25 at |dy| = 11, where the glass ends. The
    // sand stays one pixel inside the glass: a pile below dy = 4, a band between dy = -9 and -5,
    // and a thin stream joining them.
    const float half = 1.2f + std::fabs(dy) * 0.55f;
    if (std::fabs(dy) < 11 && std::fabs(x - 16) < half) {
        const bool sand = (dy > 4 && std::fabs(x - 16) < half - 1) || (dy < -5 && dy > -9 && std::fabs(x - 16) < half - 1) ||
                          (std::fabs(x - 16) < 0.6f && dy > -5 && dy < 4);
        if (sand) c = {0.95f, 0.75f, 0.2f};
        return true;
    }
    return false;
}

bool landscape(float x, float y, Rgb& c) {
    // A tilted arrow tip in the top-left corner, then a framed landscape.
    const float tip[] = {1, 1, 9, 4, 4, 9};
    if (art::inside_polygon(x, y, tip)) {
        c = kWhite;
        return true;
    }
    if (x < 7 || x > 30 || y < 8 || y > 26) return false;
    if (x < 8.5f || x > 28.5f || y < 9.5f || y > 24.5f) {
        c = kWhite;
        return true;
    }
    c = {0.45f, 0.7f, 0.95f};
    if (art::sd_circle(x, y, 24, 13.5f, 2.2f) < 0) c = {1, 0.85f, 0.2f};
    // This is tested after the sun, so the hills cover any part of the sun that lies below their
    // sine line.
    const float hills = 20 - 4 * std::sin((x - 8) * 0.35f);
    if (y > hills) c = {0.25f, 0.6f, 0.25f};
    return true;
}

bool round_arrow(float x, float y, Rgb& c) {
    c = kWhite;
    const float dx = x - 16, dy = y - 16;
    const float d = std::hypot(dx, dy);
    const float a = std::atan2(dy, dx);
    // The ring is 4.4 px thick at radius 10. With y pointing down, angles at or below -0.35 pi lie
    // above the centre. The ring is therefore open from its left side round to the upper right,
    // where the head triangle sits.
    if (std::fabs(d - 10) < 2.2f && a > -kPi * 0.35f) return true;
    const float head[] = {21, 2, 30, 9, 20, 12.5f};
    if (art::inside_polygon(x, y, head)) return true;
    return art::sd_circle(x, y, 16, 16, 2.5f) < 0;
}

}  // namespace

// The two numbers are the hot spot in pixels: (12, 2) is in the top of the raised finger and (1,
// 1) is at the landscape's arrow tip.
std::vector<PointerFile> draw_pointers() {
    return {
        {"CURH", art::cur(draw(hand), 12, 2)},
        {"OBJECT", art::cur(draw(landscape), 1, 1)},
        {"autor", art::cur(draw(round_arrow), 16, 16)},
        {"MOVE", art::cur(draw(four_way), 16, 16)},
        {"WAIT", art::cur(draw(hourglass), 16, 16)},
    };
}

art::Bytes draw_icon() {
    const auto globe = [](float x, float y, Rgb& c) {
        const float dx = x - 16, dy = y - 16;
        // The orbit: a tilted ellipse in front of and behind the globe.
        const float ox = dx * 0.94f + dy * 0.34f, oy = -dx * 0.34f + dy * 0.94f;
        // (ox, oy) is the offset turned by about 20 degrees. Values of orbit under 0.09 form a
        // band along an ellipse with semi-axes 15 and 5.2. The band shows only where oy > 0 or
        // outside the sphere of radius 11, so the sphere hides the orbit's back half.
        const float orbit = std::fabs(std::hypot(ox / 15, oy / 5.2f) - 1);
        const float r = std::hypot(dx, dy);
        const bool in_front = oy > 0;
        if (orbit < 0.09f && (in_front || r > 11)) {
            c = art::mix(art::hex(0xFF9A1E), art::hex(0xFFD36A), art::clamp01(0.5f - oy / 8));
            return true;
        }
        if (r > 11) return false;
        // Sphere shading with a highlight, and its meridians and parallels.
        const float nz = std::sqrt(std::max(0.0f, 1 - r * r / 121));
        const float light = art::clamp01(0.35f + 0.65f * (-dx * 0.45f - dy * 0.55f + nz * 11 * 0.7f) / 11);
        c = art::mix(art::hex(0x0B3C8C), art::hex(0x5FB4FF), light);
        const float lat = std::asin(art::clamp01(std::fabs(dy) / 11)) * (dy < 0 ? -1 : 1);
        const float lon = std::atan2(dx, nz * 11);
        // lat and lon stay within -pi..pi, so adding 3 pi keeps fmod's argument positive and its
        // result within one grid period.
        const float grid = std::min(std::fabs(std::fmod(lat + 3 * kPi, kPi / 5) - kPi / 10),
                                    std::fabs(std::fmod(lon + 3 * kPi, kPi / 4) - kPi / 8));
        if (grid > kPi / 10 - 0.06f) c = art::mix(c, {1, 1, 1}, 0.55f);
        if (std::hypot(dx + 4, dy + 4.5f) < 2.5f) c = art::mix(c, {1, 1, 1}, 0.7f);
        return true;
    };
    return art::ico(draw(globe, art::hex(0x08204A)));
}

}  // namespace tour::artgen
