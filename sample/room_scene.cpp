/*
 * Shades one ray inside a box room centred on the origin, with the floor at y 0 and the ceiling at
 * the room's height. room_ray finds which of the floor, ceiling or four walls the ray leaves
 * through, then colours the point from the floor tiles, the ceiling glow or wall_colour, which
 * draws doors, paintings, trims and text in that order of priority. Walls are numbered 1 to 4, and
 * axes gives each one its inward normal and the direction its along coordinate runs. on_wall and
 * in_front_of use the same axes to turn a wall position into a point of the room, and light comes
 * from one lamp under the centre of the ceiling.
 */
#include "sample/room_scene.h"

#include <algorithm>
#include <cmath>

#include "assets/art/shapes.h"
#include "assets/art/stroke_font.h"

namespace tour::sample {

using art::hex;
using art::Rgb;

namespace {

// The wall's outward axes: its normal into the room and its "right" when
// the viewer faces it.
struct WallAxes {
    Vec inward, right;
};

// Wall 1 is at z = +depth/2, 2 at x = +width/2, 3 at z = -depth/2, and any other number gives wall
// 4 at x = -width/2.
WallAxes axes(int wall) {
    switch (wall) {
        case 1: return {{0, 0, -1}, {1, 0, 0}};
        case 2: return {{-1, 0, 0}, {0, 0, -1}};
        case 3: return {{0, 0, 1}, {-1, 0, 0}};
        default: return {{1, 0, 0}, {0, 0, 1}};
    }
}

// Ink of a text of cap height `size` centred at (u0, top) on a surface.
bool text_ink(const std::string& text, float u, float v, float u0, float top, float size, float weight) {
    const float s = size / art::kGlyphHeight;
    // s turns metres into glyph units; adding half the text width centres the text on u0, and fy
    // counts down from top.
    const float fx = (u - u0) / s + art::text_width(text) / 2, fy = (top - v) / s;
    // Points more than a glyph unit above or below the line skip the distance lookup.
    if (fy < -1 || fy > art::kGlyphHeight + 1) return false;
    return art::text_distance(text, fx, fy) < weight;
}

Rgb wall_colour(const RoomStyle& r, int wall, float u, float v) {
    const Rgb base = hex(r.walls[wall - 1]);
    for (const Door& d : r.doors) {
        if (d.wall != wall) continue;
        const float du = std::fabs(u - d.along);
        // The door stands on the floor; the extra 0.09 m on each side and on top is its frame.
        if (du < d.width / 2 + 0.09f && v < d.height + 0.09f) {
            if (du > d.width / 2 || v > d.height) return hex(0x3B2614);  // frame
            const float lu = u - (d.along - d.width / 2), lv = v;
            Rgb leaf = hex(d.leaf);
            // Two sunken panels and a brass handle.
            const bool panel = (lu > 0.15f && lu < d.width - 0.15f) &&
                               ((lv > 0.2f && lv < 0.95f) || (lv > 1.15f && lv < d.height - 0.2f));
            if (panel) leaf = leaf * 0.82f;
            // The handle is a 0.04 m disc 0.12 m from the leaf's right edge and 1 m up.
            if (std::hypot(lu - (d.width - 0.12f), lv - 1.0f) < 0.04f) leaf = hex(0xD9B44A);
            return leaf;
        }
    }
    for (const Painting& p : r.paintings) {
        if (p.wall != wall) continue;
        const float du = u - (p.along - p.width / 2), dv = v - p.bottom;
        if (du > -0.06f && du < p.width + 0.06f && dv > -0.06f && dv < p.height + 0.06f) {
            if (du < 0 || du > p.width || dv < 0 || dv > p.height) return hex(0xC9A227);  // gilt frame
            // A simple landscape: sky, hills, a sun, in the painting's colours.
            const float x = du / p.width, y = dv / p.height;
            // The sun of the painting is a disc at 72 % across and 70 % up.
            if (std::hypot(x - 0.72f, y - 0.7f) < 0.11f) return hex(p.b);
            // The hill line's phase depends on p.along, so paintings at different places get
            // different hills.
            const float hill = 0.35f + 0.12f * std::sin(x * 9 + p.along);
            return y < hill ? art::mix(hex(p.a), hex(0x203010), 0.5f) : art::mix(hex(p.a), hex(0xFFFFFF), y * 0.6f);
        }
    }
    if (v < 0.12f) return base * 0.45f;                           // skirting board
    if (v > 2.25f && v < 2.3f) return base * 0.6f;                 // picture rail
    // Labels are 1.3 m tall, centred on along 0 with their top at 2.2 m; the room name appears
    // only on wall 1, in small dark letters.
    if (text_ink(r.labels[wall - 1], u, v, 0, 2.2f, 1.3f, 0.55f)) return hex(0xF8F8F8);
    if (wall == 1 && !r.name.empty() && text_ink(r.name, u, v, 0, 0.75f, 0.22f, 0.6f)) return hex(0x202020);
    return base;
}

Rgb floor_colour(const RoomStyle& r, float x, float z) {
    const float fx = x / r.tile, fz = z / r.tile;
    const float gx = fx - std::floor(fx), gz = fz - std::floor(fz);
    // Points within 1.5 % of a tile edge are grout.
    if (std::min({gx, 1 - gx, gz, 1 - gz}) < 0.015f) return hex(0x808078);  // grout
    // Tiles alternate colours by the parity of the sum of their indices.
    const bool odd = ((int(std::floor(fx)) + int(std::floor(fz))) & 1) != 0;
    return hex(odd ? r.floor_a : r.floor_b);
}

}  // namespace

Vec on_wall(const RoomStyle& room, int wall, float along, float up) {
    const WallAxes a = axes(wall);
    // The wall's centre lies half the room's extent against the inward normal, depth for walls 1
    // and 3 and width for 2 and 4: with depth 6, wall 1's centre is at z 3.
    const Vec centre = a.inward * -(wall == 1 || wall == 3 ? room.depth / 2 : room.width / 2);
    return centre + a.right * along + Vec{0, up, 0};
}

Vec in_front_of(const RoomStyle& room, const Door& door) {
    // 0.7 m into the room from the foot of the door.
    return on_wall(room, door.wall, door.along, 0) + axes(door.wall).inward * 0.7f;
}

Rgb room_ray(const RoomStyle& r, Vec o, Vec d) {
    const float hx = r.width / 2, hz = r.depth / 2;
    // Distances to the six planes the ray can leave the room through.
    const float tx = d.x > 0 ? (hx - o.x) / d.x : d.x < 0 ? (-hx - o.x) / d.x : 1e30f;
    const float tz = d.z > 0 ? (hz - o.z) / d.z : d.z < 0 ? (-hz - o.z) / d.z : 1e30f;
    const float ty = d.y > 0 ? (r.height - o.y) / d.y : d.y < 0 ? -o.y / d.y : 1e30f;
    const float t = std::min({tx, tz, ty});
    const Vec p = o + d * t;
    const Vec lamp{0, r.height - 0.2f, 0};
    Rgb albedo;
    Vec n;
    // Ties go to ty first, so a ray reaching an edge exactly counts as floor or ceiling; the
    // ceiling returns its colour directly, without the lamp term.
    if (t == ty && d.y > 0) {
        // The ceiling, lit by the light the room throws back, brightest
        // round the lamp.
        const float rr = std::hypot(p.x, p.z);
        if (rr < 0.22f) return art::mix(hex(0xFFFBE8), hex(0xFFE9A8), rr / 0.22f);
        if (rr < 0.27f) return hex(0xB8B0A0);
        return hex(0xF2F0EA) * (0.68f + 0.4f * std::exp(-rr * rr / 1.5f));
    } else if (t == ty) {
        n = {0, 1, 0};
        albedo = floor_colour(r, p.x, p.z);
    } else {
        // Between walls, tz is checked first, so a ray into a corner picks wall 1 or 3.
        const int wall = t == tz ? (d.z > 0 ? 1 : 3) : (d.x > 0 ? 2 : 4);
        const WallAxes a = axes(wall);
        n = a.inward;
        albedo = wall_colour(r, wall, dot(p, a.right), p.y);
    }
    const Vec l = lamp - p;
    const float dist2 = dot(l, l);
    const float lambert = std::max(0.0f, dot(n, l) / std::sqrt(dist2));
    // Ambient 0.38 plus a lamp term falling with squared distance: facing the lamp at 3 m (dist2
    // 9) gives 0.38 + 0.95 * 9 / 15 = 0.95, and the total is capped at 1.15.
    const float light = 0.38f + 0.95f * lambert * 9.0f / (6.0f + dist2);
    return albedo * std::min(light, 1.15f);
}

}  // namespace tour::sample
