/*
 * Shades one ray of the open scene: outdoor_ray tests it against the boxes, the tree crowns and
 * trunks, the four boards and the ground plane, all sharing one Hit record. Each hit helper
 * accepts only a hit nearer than the record's current t, so the nearest surface wins whatever the
 * order of the calls. The hit is lit by the sun, checked for shadow by occluded, which reuses the
 * same helpers with a fresh record, and faded into the horizon haze; a ray that hits nothing gets
 * the sky colour.
 */
#include "sample/outdoor_scene.h"

#include <algorithm>
#include <cmath>

#include "assets/art/stroke_font.h"

namespace tour::sample {

using art::hex;
using art::Rgb;

namespace {

struct Hit {
    // 1e30 stands for no hit yet; outdoor_ray treats any t of 1e29 or more as the sky.
    float t = 1e30f;
    Vec n;
    Rgb albedo;
    bool board = false;  // the boards are painted to be read in any light
};

constexpr const char* kLetters[4] = {"N", "E", "S", "W"};
constexpr float kBoardHalf = 1.8f, kBoardBottom = 0.6f, kBoardTop = 5.0f;

// Slab test of a ray against an axis-aligned box; the entry face's normal.
bool hit_box(const Box& b, Vec o, Vec d, Hit& h) {
    // The ray's span inside the box, narrowed slab by slab; starting t0 at 0 ignores the part of
    // the ray behind the origin.
    float t0 = 0, t1 = 1e30f;
    int axis = -1;
    float sign = 0;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float lo[3] = {b.min.x, b.min.y, b.min.z}, hi[3] = {b.max.x, b.max.y, b.max.z};
    for (int k = 0; k < 3; ++k) {
        // A ray parallel to a slab misses unless its origin lies between that slab's planes, in
        // which case the axis puts no limit on t.
        if (std::fabs(ds[k]) < 1e-9f) {
            if (os[k] < lo[k] || os[k] > hi[k]) return false;
            continue;
        }
        float a = (lo[k] - os[k]) / ds[k], c = (hi[k] - os[k]) / ds[k];
        // s is the sign of the entry face's normal: -1 for the low face, or +1 when the ray runs
        // the other way and the entry and exit swap.
        float s = -1;
        if (a > c) std::swap(a, c), s = 1;
        // Only an entry later than the current t0 records the axis, so the last axis to move t0
        // names the face the ray enters through.
        if (a > t0) t0 = a, axis = k, sign = s;
        t1 = std::min(t1, c);
        if (t0 > t1) return false;
    }
    // axis < 0 means no slab moved the entry past 0, as for a ray starting inside the box, which
    // counts as no hit.
    if (axis < 0 || t0 >= h.t) return false;
    h.t = t0;
    h.board = false;
    h.n = {axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0};
    const Vec p = o + d * t0;
    h.albedo = hex(b.colour);
    if (axis == 1 && sign > 0) h.albedo = hex(0x8A4B3A);  // roof
    // The door is 1.2 m wide and 2.2 m high, centred on the south face; its outer 0.1 m is drawn
    // as the darker frame.
    if (b.door_south && axis == 2 && sign < 0) {
        const float cx = (b.min.x + b.max.x) / 2;
        if (std::fabs(p.x - cx) < 0.6f && p.y < 2.2f) h.albedo = std::fabs(p.x - cx) > 0.5f || p.y > 2.1f ? hex(0x3B2614) : hex(0x6A3E22);
    }
    // Windows on the sides of the houses.
    if (axis != 1 && p.y > 2.6f && p.y < 3.4f && b.max.y > 3.6f) {
        const float along = axis == 0 ? p.z : p.x;
        // Windows are 0.9 m wide every 2 m: along 0 gives 0.5, a window; along 1 gives 1.5, plain
        // wall.
        if (std::fmod(std::fabs(along) + 0.5f, 2.0f) < 0.9f) h.albedo = hex(0x35506A);
    }
    return true;
}

bool hit_tree(const Tree& tr, Vec o, Vec d, Hit& h) {
    // The crown: a sphere; the trunk: a thin box below it.
    const Vec c = tr.base + Vec{0, 1.6f + tr.crown, 0};
    const Vec oc = o - c;
    // The half-b form of the ray-sphere quadratic, which takes d as a unit vector.
    const float b = dot(oc, d), cc = dot(oc, oc) - tr.crown * tr.crown;
    const float disc = b * b - cc;
    bool any = false;
    if (disc > 0) {
        // Only the nearer intersection is tried; if it lies behind the origin the crown is not
        // hit.
        const float t = -b - std::sqrt(disc);
        if (t > 0 && t < h.t) {
            h.t = t;
            h.board = false;
            h.n = normalize(o + d * t - c);
            h.albedo = hex(0x2F6B2A);
            any = true;
        }
    }
    Box trunk{tr.base - Vec{0.15f, 0, 0.15f}, tr.base + Vec{0.15f, 1.7f, 0.15f}, 0x5A3A1E};
    // hit_box is called first so the trunk is always tested; it replaces the crown hit only when
    // nearer.
    return hit_box(trunk, o, d, h) || any;
}

bool hit_board(int k, Vec o, Vec d, Hit& h) {
    // Board k stands at yaw 90k; its plane is the set of points with dot(p, n) = 14, measured from
    // the world origin, not the eye.
    const float yaw = 90.0f * k;
    const Vec n = direction(yaw, 0), right = direction(yaw + 90, 0);
    const float dn = dot(d, n);
    // Rays parallel to the board or leaving it are rejected, so each board is hit only from the
    // side facing the centre.
    if (dn <= 1e-6f) return false;
    const float t = (kBoardDistance - dot(o, n)) / dn;
    if (t <= 0 || t >= h.t) return false;
    const Vec p = o + d * t;
    const float u = dot(p, right), v = p.y;
    // Two posts 0.16 m wide at u = ±1.2 hold the board up below its bottom edge.
    const bool post = std::fabs(std::fabs(u) - 1.2f) < 0.08f && v < kBoardBottom;
    if (!post && (std::fabs(u) > kBoardHalf || v < kBoardBottom || v > kBoardTop)) return false;
    h.t = t;
    h.n = n * -1;
    h.board = !post;
    if (post) {
        h.albedo = hex(0x404040);
        return true;
    }
    const bool border = std::fabs(u) > kBoardHalf - 0.15f || v < kBoardBottom + 0.15f || v > kBoardTop - 0.15f;
    // Scaled so the glyph is 3.2 m tall, centred at u = 0 and counted down from 4.4 m, so the
    // letter spans 4.4 to 1.2 m.
    const float s = 3.2f / art::kGlyphHeight;
    const float fx = u / s + art::kGlyphWidth / 2, fy = (4.4f - v) / s;
    const bool ink = art::text_distance(kLetters[k], fx, fy) < 0.5f;
    const std::uint32_t accent[4] = {0xC0392B, 0x2E6FD0, 0x27AE60, 0xE5A41C};
    // A 0.15 m border in the board's accent colour frames the dark letter on a near-white face.
    h.albedo = border ? hex(accent[k]) : ink ? hex(0x181818) : hex(0xF4F4F0);
    return true;
}

bool occluded(const OutdoorStyle& s, Vec p, Vec to_sun) {
    Hit h;
    for (const Box& b : s.boxes)
        if (hit_box(b, p, to_sun, h)) return true;
    for (const Tree& t : s.trees)
        if (hit_tree(t, p, to_sun, h)) return true;
    for (int k = 0; k < 4; ++k)
        if (hit_board(k, p, to_sun, h)) return true;
    return false;
}

Rgb sky(const OutdoorStyle& s, Vec d) {
    const Vec sun = normalize(s.sun);
    const float up = std::max(0.0f, d.y);
    Rgb c = art::mix(hex(s.horizon), hex(s.zenith), std::pow(up, 0.6f));
    const float cosang = dot(d, sun);
    // A cosine above 0.9996 is within about 1.6 degrees of the sun and is drawn as the sun's disc.
    if (cosang > 0.9996f) return hex(0xFFFDF0);
    c = c + Rgb{1.0f, 0.9f, 0.7f} * (0.25f * std::pow(std::max(0.0f, cosang), 64.0f));
    return c;
}

Rgb ground(const OutdoorStyle& s, Vec p, float t) {
    // Position within the 2 m grid cell; line is the distance to the nearest grid line in cell
    // units.
    const float gx = p.x / 2 - std::floor(p.x / 2), gz = p.z / 2 - std::floor(p.z / 2);
    const float line = std::min({gx, 1 - gx, gz, 1 - gz});
    // Lines keep a width of about a pixel's worth of angle far away, and fade.
    const float width = 0.02f + 0.0015f * t;
    // Lines fade with distance: full at the eye, about 0.37 at 40 m.
    const float fade = std::exp(-t / 40);
    Rgb c = hex(s.ground);
    if (line < width) c = art::mix(c, hex(s.grid), fade);
    return c;
}

}  // namespace

Vec in_front_of_door(const Box& box) { return {(box.min.x + box.max.x) / 2, 0, box.min.z - 0.8f}; }

Rgb outdoor_ray(const OutdoorStyle& s, Vec o, Vec d) {
    Hit h;
    for (const Box& b : s.boxes) hit_box(b, o, d, h);
    for (const Tree& t : s.trees) hit_tree(t, o, d, h);
    for (int k = 0; k < 4; ++k) hit_board(k, o, d, h);
    // The ground is the plane y = 0; -o.y / d.y is where the ray meets it, used only when nearer
    // than any object hit.
    const bool ground_hit = d.y < 0 && -o.y / d.y < h.t;
    if (ground_hit) {
        h.t = -o.y / d.y;
        h.n = {0, 1, 0};
    }
    if (h.t >= 1e29f) return sky(s, d);
    const Vec p = o + d * h.t;
    if (ground_hit) h.albedo = ground(s, p, h.t);
    const Vec sun = normalize(s.sun);
    const float lambert = std::max(0.0f, dot(h.n, sun));
    // The shadow ray is cast only for faces turned to the sun, and starts 0.01 along the normal so
    // it does not hit the surface it leaves.
    const bool shadow = lambert > 0 && occluded(s, p + h.n * 0.01f, sun);
    // Boards get a fixed 0.95; other surfaces get 0.42 ambient plus up to 0.75 of sun, and
    // shadowed ones keep only the ambient.
    const float light = h.board ? 0.95f : 0.42f + (shadow ? 0 : 0.75f * lambert);
    const Rgb c = h.albedo * light;
    // Haze grows with distance: at 90 m the colour is about 63 % horizon.
    const float haze = 1 - std::exp(-h.t / 90);
    return art::mix(c, hex(s.horizon), haze);
}

}  // namespace tour::sample
