/*
 * Paints the 34 window skins as per-pixel relief lighting over a textured material. Skin n picks a
 * layout and a palette. SkinPainter derives the panel rectangles and rivet positions from the
 * layout once. For each pixel centre it stores the outline coverage as alpha and the result of
 * shade as colour. shade takes a surface normal from the height field by central differences, then
 * lights the material with diffuse light, a highlight and panel shadows. flatten later composites
 * the picture over a solid background.
 */
#include "assets/artgen/skins.h"

#include <algorithm>
#include <cmath>

#include "assets/art/noise.h"
#include "assets/art/shapes.h"
#include "assets/skin_layout.h"

namespace tour::artgen {

using art::hex;
using art::Rgb;

namespace {

enum class Texture { Brushed, Wood, Marble, Leather, Carbon, Satin, Hammered, Granite };

struct Palette {
    std::uint32_t face_dark, face_light, rim;
    Texture texture;
};

// One palette a rectangular skin; the oval skins reuse them in another order.
constexpr Palette kPalettes[17] = {
    {0x4E5863, 0xA9B4C0, 0xC8CDD3, Texture::Brushed},   // steel
    {0x3E2412, 0x8B5A2B, 0xC9A66B, Texture::Wood},      // walnut and brass
    {0xA8A6A2, 0xF2F0EC, 0xB08D57, Texture::Marble},    // white marble and gold
    {0x181818, 0x3A3A3A, 0x9A9A9A, Texture::Leather},   // black leather and chrome
    {0x111113, 0x2E2E32, 0xC8402A, Texture::Carbon},    // carbon and red
    {0x0C2E4E, 0x2E7BB8, 0xB9C7D6, Texture::Satin},     // ocean blue and silver
    {0x5E2C12, 0xC97A45, 0xE0A070, Texture::Hammered},  // copper
    {0x34343A, 0x8A8A90, 0x6E7F8F, Texture::Granite},   // granite
    {0x16503A, 0x7FC7A0, 0xD4B26A, Texture::Marble},    // jade
    {0x3E0A12, 0x8E2433, 0xD8B878, Texture::Leather},   // burgundy
    {0x8C7150, 0xE3CFA5, 0x7A5C3A, Texture::Satin},     // sand
    {0x7A5530, 0xD3A86B, 0x5A4632, Texture::Wood},      // oak
    {0x25282C, 0x5E646B, 0x9AA3AD, Texture::Brushed},   // graphite
    {0x183218, 0x3F6E3A, 0xB5A070, Texture::Leather},   // forest
    {0x281640, 0x6D4A9E, 0xC8B6E2, Texture::Satin},     // violet
    {0x6E500E, 0xE0B84A, 0xF2DA8C, Texture::Hammered},  // gold
    {0x121A24, 0x2F4258, 0x59A6E0, Texture::Carbon},    // slate blue
};

// Rectangular skins 0..8 are 800 x 526, 9..16 are 950 x 650; 17..33 are oval.
const assets::SkinLayout& layout_for(int n) { return assets::kSkinLayouts[skin_layout_of(n)]; }

// Rectangular skins use their own palette. Oval skin n uses (n - 17) * 5 mod 17, so 17 gives 0, 18
// gives 5 and 33 gives 12. Because 5 and 17 share no factor, each of the 17 oval skins gets a
// different palette.
const Palette& palette_for(int n) { return kPalettes[n < 17 ? n : (n - 17) * 5 % 17]; }

// Returns the signed distance to the window edge, negative inside. Oval layouts use an ellipse
// filling the outline box; the others use a rounded rectangle whose radius is half of L.corner.
float outline_distance(const assets::SkinLayout& L, float x, float y) {
    const auto& o = L.outline;
    if (L.oval)
        return art::sd_ellipse(x, y, o.x + o.w / 2.0f, o.y + o.h / 2.0f, o.w / 2.0f, o.h / 2.0f);
    return art::sd_round_rect(x, y, float(o.x), float(o.y), float(o.right()), float(o.bottom()),
                              L.corner / 2.0f);
}

float rect_distance(const assets::Rect& r, float x, float y, float radius) {
    return art::sd_round_rect(x, y, float(r.x), float(r.y), float(r.right()), float(r.bottom()),
                              radius);
}

// The panels sunk into the face, with the corner radius of each.
struct Panel {
    assets::Rect rect;
    float radius;
    bool glass;  // the view: dark glass rather than an inset of the face
};

// The view comes first, and panel_at returns the first panel containing a point, so where
// rectangles overlap the view's glass wins.
std::vector<Panel> panels_of(const assets::SkinLayout& L) {
    return {{L.view, 10, true},  {L.title, 8, false},  {L.window_buttons, 8, false},
            {L.list, 8, false},  {L.info, 8, false},   {L.status, 8, false},
            {L.map, 8, false},   {L.buttons, 12, false}, {L.tools, 12, false}};
}

// Rivet positions: four screws on the face where no panel lies: the oval's
// ends, or the middle of the rectangle's sides and the gap between the view
// and the column of panels at the top and the bottom.
std::vector<std::pair<float, float>> rivets_of(const assets::SkinLayout& L) {
    const float w = float(L.width), h = float(L.height);
    if (L.oval) return {{w * 0.5f, 34}, {w * 0.5f, h - 34}, {30, h * 0.5f}, {w - 30, h * 0.5f}};
    // gap is the x midway between the view's right edge and the left edge of the list column.
    const float gap = (L.view.right() + L.list.x) * 0.5f, side = L.outline.x + 16.0f;
    return {{side, h * 0.5f}, {L.outline.right() - 16.0f, h * 0.5f}, {gap, 20}, {gap, h - 20}};
}

class SkinPainter {
public:
    // L_ and pal_ refer to table entries rather than holding copies. The seed differs for each
    // skin, so each skin gets its own noise. Panels and rivets are computed once here because
    // height runs four times for every pixel.
    explicit SkinPainter(int n)
        : L_(layout_for(n)), pal_(palette_for(n)), seed_(1000u + std::uint32_t(n)),
          panels_(panels_of(L_)), rivets_(rivets_of(L_)) {}

    SkinPicture paint() const {
        SkinPicture out{art::Image(L_.width, L_.height), std::vector<float>(std::size_t(L_.width) * L_.height)};
        for (int y = 0; y < L_.height; ++y)
            for (int x = 0; x < L_.width; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                // Every pixel gets a colour, including those outside the outline; alpha decides
                // later how much of it shows.
                out.alpha[std::size_t(y) * L_.width + x] = art::coverage(outline_distance(L_, px, py));
                out.face.at(x, y) = shade(px, py);
            }
        return out;
    }

private:
    // Height of the frame: a rounded rim along the outline, a flat face with
    // an engraved line, raised lips around sunken panels, and domed rivets.
    float height(float x, float y) const {
        // t is the distance inward from the outline. Over the first 7 px the height follows a
        // quarter circle: it is 0 at t = 0, about 0.87 at t = 3.5 (u = 0.5), and 1 at t = 7. Past
        // 7 it eases down to 0.5 by t = 17. Outside the outline t is clamped to 0, so h is 0
        // there.
        const float t = -outline_distance(L_, x, y);
        float h;
        if (t < 7) {
            const float u = 1 - std::max(t, 0.0f) / 7;
            h = std::sqrt(std::max(0.0f, 1 - u * u));
        } else {
            h = 1 - 0.5f * art::smoothstep(7, 17, t);
        }
        // This is a narrow dip 0.10 deep, centred 26 px in, that forms the engraved line.
        h -= 0.10f * std::exp(-(t - 26) * (t - 26) / 1.6f);
        float nearest = 1e9f;
        for (const Panel& p : panels_) {
            const float d = rect_distance(p.rect, x, y, p.radius);
            nearest = std::min(nearest, d);
            // The lips add up, so a point near two panels rises by both.
            h += panel_height(d);
        }
        for (auto [rx, ry] : rivets_) {
            const float d = std::hypot(x - rx, y - ry);
            if (d < 6) h += 0.35f * std::sqrt(1 - d * d / 36);
        }
        // The panels' floors are smooth; only the face carries the relief.
        return h + texture_relief(x, y) * art::smoothstep(-3, 2, nearest);
    }

    // Gives the profile across a panel edge, where d is the distance from the panel and negative
    // inside. There is nothing beyond 9 px out. A lip rises to 0.16 by 3 px out, then the surface
    // falls to -0.40 by 4 px inside. Deeper in, the floor stays flat at -0.40.
    static float panel_height(float d) {
        if (d > 9) return 0;
        if (d > 3) return 0.16f * art::smoothstep(9, 3, d);
        if (d > -4) return 0.16f - 0.56f * art::smoothstep(3, -4, d);
        return -0.40f;
    }

    // Only leather and hammered get bumps. They use the same noise, scale and seed offset as their
    // colour in texture, so the bumps line up with the visible pattern.
    float texture_relief(float x, float y) const {
        switch (pal_.texture) {
            case Texture::Leather: return 0.05f * art::value_noise(x / 2.2f, y / 2.2f, seed_ + 7);
            case Texture::Hammered: return 0.20f * art::fbm(x / 14, y / 14, seed_ + 3, 2);
            default: return 0;
        }
    }

    // 0..1: light and dark of the face's material.
    float texture(float x, float y) const {
        switch (pal_.texture) {
            case Texture::Brushed:
                // The noise is stretched 200 times more along x than along y, which gives long
                // horizontal streaks.
                return 0.35f + 0.3f * art::fbm(x / 260, y / 1.3f, seed_, 3) +
                       0.25f * art::smoothstep(0, 1, y / L_.height);
            case Texture::Wood: {
                const float grain = y / 7.0f + 9 * art::fbm(x / 320, y / 55, seed_, 4);
                const float ring = 0.5f + 0.5f * std::sin(grain);
                return 0.25f + 0.55f * ring * ring + 0.2f * art::value_noise(x / 40, y / 0.8f, seed_ + 1);
            }
            case Texture::Marble: {
                // Raising |v| to 0.35 pushes most values toward 1, leaving thin dark veins where
                // the sine passes zero.
                const float v = std::sin(x / 70 + y / 110 + 7 * art::fbm(x / 140, y / 140, seed_, 5));
                return 0.35f + 0.55f * std::pow(std::fabs(v), 0.35f) + 0.1f * art::fbm(x / 9, y / 9, seed_ + 2, 2);
            }
            case Texture::Leather:
                return 0.35f + 0.35f * art::fbm(x / 90, y / 90, seed_, 3) +
                       0.3f * art::value_noise(x / 2.2f, y / 2.2f, seed_ + 7);
            case Texture::Carbon: {
                // The face is split into 6 px checker cells. Alternate cells run the sine along x
                // or along y, so neighbouring cells show threads at right angles.
                const int cx = int(std::floor(x / 6)), cy = int(std::floor(y / 6));
                const float fx = x / 6 - cx, fy = y / 6 - cy;
                const bool across = ((cx + cy) & 1) == 0;
                const float weave = across ? std::sin(fy * 3.14159f) : std::sin(fx * 3.14159f);
                return 0.2f + 0.6f * weave * weave;
            }
            case Texture::Satin:
                return 0.2f + 0.6f * (1 - y / L_.height) + 0.2f * art::fbm(x / 220, y / 220, seed_, 3);
            case Texture::Hammered: return 0.3f + 0.6f * art::fbm(x / 14, y / 14, seed_ + 3, 2);
            case Texture::Granite: {
                const float speck = art::value_noise(x / 1.6f, y / 1.6f, seed_);
                return 0.15f + 0.55f * art::fbm(x / 60, y / 60, seed_ + 4, 3) + (speck > 0.8f ? 0.3f : 0);
            }
        }
        // Reached only for a Texture value outside the enum.
        return 0.5f;
    }

    // On a miss this returns null with d left at the last panel's distance; material does not use
    // d in that case.
    const Panel* panel_at(float x, float y, float& d) const {
        for (const Panel& p : panels_) {
            d = rect_distance(p.rect, x, y, p.radius);
            if (d < 0) return &p;
        }
        return nullptr;
    }

    Rgb material(float x, float y) const {
        const float t = -outline_distance(L_, x, y);
        const Rgb face = art::mix(hex(pal_.face_dark), hex(pal_.face_light), art::clamp01(texture(x, y)));
        // The rim colour holds up to 15 px in and blends into the face colour by 19 px. The
        // texture value is clamped to 0..1 before mixing.
        Rgb c = art::mix(hex(pal_.rim), face, art::smoothstep(15, 19, t));
        for (auto [rx, ry] : rivets_)
            if (std::hypot(x - rx, y - ry) < 6.5f) c = hex(pal_.rim);
        float d = 0;
        if (const Panel* p = panel_at(x, y, d)) {
            // The inset colour fully takes over by 5 px inside a panel edge. Glass shades from its
            // top to its bottom, while other panels use a darkened copy of the face.
            const float depth = art::smoothstep(0, -5, d);
            Rgb inset;
            if (p->glass) {
                const float v = (y - p->rect.y) / float(p->rect.h);
                inset = art::mix(hex(0x1A2230), hex(0x06080C), v);
            } else {
                inset = art::mix(face * 0.35f, hex(0x101010), 0.3f);
            }
            c = art::mix(c, inset, depth);
        }
        return c;
    }

    Rgb shade(float x, float y) const {
        const float e = 0.75f, k = 9.0f;
        // k = 9 steepens the slopes, so small height changes read clearly in the light.
        const float gx = (height(x + e, y) - height(x - e, y)) / (2 * e);
        const float gy = (height(x, y + e) - height(x, y - e)) / (2 * e);
        float nx = -gx * k, ny = -gy * k, nz = 1;
        const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
        nx /= len, ny /= len, nz /= len;
        // Light from the upper left, in front of the window.
        const float lx = -0.48f, ly = -0.58f, lz = 0.66f;
        // Dividing by lz means a flat face with normal (0, 0, 1) gets diffuse 1, so light = 0.3 +
        // 0.7 = 1 and the material shows unchanged.
        const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz) / lz;
        const float hx = lx, hy = ly, hz = lz + 1;
        const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
        const float nh = std::max(0.0f, (nx * hx + ny * hy + nz * hz) / hl);
        // The half vector lies between the light and a viewer on +z. flat is the highlight a flat
        // face would get, about 0.02. Subtracting it leaves a shine only on tilted surfaces such
        // as lips and rivets.
        const float flat = std::pow(hz / hl, 40.0f);
        const float highlight = std::max(0.0f, std::pow(nh, 40.0f) - flat);
        float occlusion = 1;
        for (const Panel& p : panels_) {
            // A soft shadow that each raised lip casts down and to the right.
            const float d = rect_distance(p.rect, x - 3, y - 4, p.radius);
            if (d > -2 && rect_distance(p.rect, x, y, p.radius) > 8) occlusion -= 0.25f * art::smoothstep(9, 2, d);
        }
        const Rgb base = material(x, y);
        const float light = (0.3f + 0.7f * diffuse) * std::max(occlusion, 0.6f);
        return base * light + Rgb{1, 1, 1} * (0.55f * highlight);
    }

    const assets::SkinLayout& L_;
    const Palette& pal_;
    std::uint32_t seed_;
    std::vector<Panel> panels_;
    std::vector<std::pair<float, float>> rivets_;
};

}  // namespace

// Skins 0..8 map to layout 0, skins 9..16 to layout 1, and skins from 17 upward to layout 2.
int skin_layout_of(int n) { return n >= 17 ? 2 : n >= 9 ? 1 : 0; }

SkinPicture draw_skin(int n) { return SkinPainter(n).paint(); }

// Each pixel becomes mix(background, face, alpha), so alpha 0 gives the background and alpha 1
// gives the skin. skin.alpha must hold one entry per face pixel, as paint builds it.
art::Image flatten(const SkinPicture& skin, Rgb background) {
    art::Image out = skin.face;
    for (std::size_t i = 0; i < out.pixels.size(); ++i)
        out.pixels[i] = art::mix(background, skin.face.pixels[i], skin.alpha[i]);
    return out;
}

}  // namespace tour::artgen
