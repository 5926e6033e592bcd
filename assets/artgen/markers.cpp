/*
 * Draws the 8-bit marker pictures, as palette indices. An arrow is a shape on a floor square in
 * (u, v) coordinates, picked by arrow_shape and possibly rotated or mirrored. It is projected in
 * perspective through floor_point, sampled 4 x 4 per pixel by sample, filled with kBody where
 * coverage is at least half, and given a three-row side face and a one-pixel outline. An object
 * picture is a rounded square in kBody carrying a symbol in kOutline, then outlined.
 * marker_palette turns the indices into colours.
 */
#include "assets/artgen/markers.h"

#include <cmath>
#include <functional>

#include "assets/art/shapes.h"
#include "assets/art/stroke_font.h"

namespace tour::artgen {

namespace {

constexpr int N = kMarkerSize;
constexpr float kPi = 3.14159265f;

using Shape = std::function<bool(float u, float v)>;

// --- Arrow shapes in floor coordinates: u to the right, v forward, both
// --- in -1..1; the arrow points to +v.

bool straight(float u, float v) {
    // Shaft: half-width 0.27, from v -0.95 to 0.15. The head's base at v 0.1 overlaps the shaft so
    // the two join, and its tip is at v 0.97.
    if (std::fabs(u) <= 0.27f && v >= -0.95f && v <= 0.15f) return true;
    const float head[] = {-0.78f, 0.1f, 0.78f, 0.1f, 0.0f, 0.97f};
    return art::inside_polygon(u, v, head);
}

bool wide(float u, float v) {
    if (std::fabs(u) <= 0.42f && v >= -0.8f && v <= 0.0f) return true;
    const float head[] = {-0.97f, -0.05f, 0.97f, -0.05f, 0.0f, 0.85f};
    return art::inside_polygon(u, v, head);
}

bool slim(float u, float v) {
    if (std::fabs(u) <= 0.14f && v >= -1.0f && v <= 0.3f) return true;
    const float head[] = {-0.5f, 0.25f, 0.5f, 0.25f, 0.0f, 1.0f};
    return art::inside_polygon(u, v, head);
}

// Dividing the coordinates by scale shrinks the shape by that factor, so 0.75 draws it at three
// quarters size. The six corners form a V pointing to +v.
bool chevron(float u, float v, float scale) {
    u /= scale;
    v /= scale;
    const float c[] = {-0.95f, -0.35f, 0.0f, 0.35f, 0.95f, -0.35f, 0.95f, 0.1f, 0.0f, 0.8f, -0.95f, 0.1f};
    return art::inside_polygon(u, v, c);
}

bool chevrons(float u, float v, int count) {
    const float step = count == 2 ? 0.85f : 0.62f;
    const float scale = count == 2 ? 1.0f : 0.75f;
    // This centres the group just behind the middle. For 2 chevrons, step 0.85 puts them at -0.575
    // and 0.275; for 3, step 0.62 puts them at -0.77, -0.15 and 0.47.
    const float first = -step * (count - 1) / 2 - 0.15f;
    for (int i = 0; i < count; ++i)
        if (chevron(u, v - (first + step * float(i)), scale)) return true;
    return false;
}

// A band along a circular arc from angle a0 to a1 (radians, a0 < a1).
bool arc(float u, float v, float cu, float cv, float r, float half_width, float a0, float a1) {
    const float d = std::hypot(u - cu, v - cv);
    if (std::fabs(d - r) > half_width) return false;
    const float a = std::atan2(v - cv, u - cu);
    return a >= a0 && a <= a1;
}

bool curve_right(float u, float v) {
    // The shaft at u -0.3 rises to v -0.25. There the arc, centred at (0.35, -0.25) with radius
    // 0.65, begins at angle pi and curves forward to angle pi/2 at (0.35, 0.4). The head then
    // points to +u, centred on v 0.4.
    if (std::fabs(u + 0.3f) <= 0.2f && v >= -0.95f && v <= -0.25f) return true;
    if (arc(u, v, 0.35f, -0.25f, 0.65f, 0.2f, kPi / 2, kPi)) return true;
    const float head[] = {0.3f, 0.0f, 0.3f, 0.8f, 0.98f, 0.4f};
    return art::inside_polygon(u, v, head);
}

bool u_turn_right(float u, float v) {
    // The left leg rises to v 0.15, a half circle of radius 0.45 centred at (0, 0.15) crosses over
    // the top, and the right leg comes back down. The head points to -v, with its tip at (0.45,
    // -0.95).
    if (std::fabs(u + 0.45f) <= 0.18f && v >= -0.95f && v <= 0.15f) return true;
    if (arc(u, v, 0.0f, 0.15f, 0.45f, 0.18f, 0.0f, kPi)) return true;
    if (std::fabs(u - 0.45f) <= 0.18f && v >= -0.3f && v <= 0.15f) return true;
    const float head[] = {-0.05f, -0.25f, 0.95f, -0.25f, 0.45f, -0.95f};
    return art::inside_polygon(u, v, head);
}

bool ring(float u, float v) {
    const float d = std::hypot(u, v);
    if (d >= 0.72f && d <= 0.97f) return true;
    // Dividing by 0.55 draws the plain arrow at 0.55 size inside the circle band of radius
    // 0.72..0.97.
    return straight(u / 0.55f, v / 0.55f);
}

// The shape is looked up at the point rotated the other way. For example, with 90 degrees the tip
// at (0, 0.97) shows at (0.97, 0), pointing to +u.
Shape rotated(Shape s, float degrees) {
    const float a = degrees * kPi / 180;
    const float c = std::cos(a), sn = std::sin(a);
    // Turning the arrow clockwise (to the right) seen from above.
    return [s, c, sn](float u, float v) { return s(u * c - v * sn, u * sn + v * c); };
}

Shape mirrored(Shape s) {
    return [s](float u, float v) { return s(-u, v); };
}

// Pictures 0 and any number outside 1..20 get the plain straight arrow.
Shape arrow_shape(int n) {
    const Shape base = straight;
    switch (n) {
        case 1: return rotated(base, 45);
        case 2: return rotated(base, -45);
        case 3: return rotated(base, 90);
        case 4: return rotated(base, -90);
        case 5: return rotated(base, 135);
        case 6: return rotated(base, -135);
        case 7: return rotated(base, 180);
        case 8: return [](float u, float v) { return chevrons(u, v, 2); };
        case 9: return rotated([](float u, float v) { return chevrons(u, v, 2); }, 90);
        case 10: return rotated([](float u, float v) { return chevrons(u, v, 2); }, -90);
        case 11: return wide;
        case 12: return slim;
        case 13: return curve_right;
        case 14: return mirrored(curve_right);
        case 15: return u_turn_right;
        case 16: return mirrored(u_turn_right);
        case 17: return [](float u, float v) { return chevrons(u, v, 3); };
        case 18: return ring;
        case 19: return rotated(base, 22.5f);
        case 20: return rotated(base, -22.5f);
        default: return base;
    }
}

// The floor square seen in perspective: its near edge 48 pixels wide at
// row 50 (the side face and outline reach the bottom row, the foot), its
// far edge about 30 pixels wide at row 8, the horizon far above the picture.
constexpr float kHorizon = -60, kNearRow = 50, kFarRow = 8;
// kFocalY is 110 and kDepth is (110 / 68 - 1) / 2, about 0.309.
constexpr float kFocalY = kNearRow - kHorizon, kFocalX = 24;
constexpr float kDepth = (kFocalY / (kFarRow - kHorizon) - 1) / 2;

// z is 1 at row 50, which gives v = -1, the near edge, and 110 / 68 at row 8, which gives v = 1,
// the far edge. u = (sx - 26) * z / 24, so the near edge spans columns 2..50 (48 pixels) and the
// far edge about 14.8 each side of column 26. Lower rows are nearer, so +v points up the picture.
// Only v is limited, to +/- 1.1.
bool floor_point(float sx, float sy, float& u, float& v) {
    const float z = kFocalY / (sy - kHorizon);
    v = (z - 1) / kDepth - 1;
    u = (sx - 26) * z / kFocalX;
    return v >= -1.1f && v <= 1.1f;
}

// Coverage of each pixel by a shape sampled 4 x 4 times.
template <class Inside>
std::vector<float> sample(Inside inside) {
    // The test is called at (i + 0.5) / 4 offsets inside each pixel, and coverage is hits / 16,
    // between 0 and 1.
    std::vector<float> cov(N * N, 0);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            int hits = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i)
                    if (inside(x + (i + 0.5f) / 4, y + (j + 0.5f) / 4)) ++hits;
            cov[y * N + x] = hits / 16.0f;
        }
    return cov;
}

// True if this pixel or any of its eight neighbours inside the picture is not kClear.
bool near_set(const std::vector<std::uint8_t>& px, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int X = x + dx, Y = y + dy;
            if (X >= 0 && Y >= 0 && X < N && Y < N && px[Y * N + X] != kClear) return true;
        }
    return false;
}

// Adds a one-pixel outline around everything that is not transparent.
void outline(std::vector<std::uint8_t>& px) {
    // Testing against the copy keeps new outline pixels from spreading further in the same pass,
    // so the outline is exactly one pixel wide.
    const auto before = px;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (before[y * N + x] == kClear && near_set(before, x, y)) px[y * N + x] = kOutline;
}

}  // namespace

std::vector<std::uint8_t> arrow_picture(int n) {
    const Shape shape = arrow_shape(n);
    const auto cov = sample([&](float sx, float sy) {
        float u, v;
        return floor_point(sx, sy, u, v) && shape(u, v);
    });
    std::vector<std::uint8_t> px(N * N, kClear);
    // A pixel is body where at least 8 of its 16 samples hit the shape.
    for (int i = 0; i < N * N; ++i)
        if (cov[i] >= 0.5f) px[i] = kBody;
    // The arrow's side face: three rows below its top face.
    for (int y = N - 1; y >= 0; --y)
        for (int x = 0; x < N; ++x)
            if (px[y * N + x] == kClear)
                for (int k = 1; k <= 3 && y - k >= 0; ++k)
                    if (px[(y - k) * N + x] == kBody) px[y * N + x] = kOutline;
    // The outline is added after the side face, so it surrounds the face too.
    outline(px);
    return px;
}

namespace {

// --- Object symbols in marker pixels (0..52, y down), drawn inside a
// --- 40 x 40 rounded square centred in the picture.

bool symbol(int n, float x, float y) {
    // The centre of the picture, which is also the centre of the rounded square.
    const float cx = 26, cy = 26;
    switch (n) {
        case 0: {  // picture: mountains and a sun
            const float m[] = {14, 36, 22, 24, 27, 30, 31, 25, 39, 36};
            return art::inside_polygon(x, y, m) || art::sd_circle(x, y, 33, 17, 3.5f) < 0;
        }
        case 1: {  // film strip
            // The inner 11 columns of the strip are solid. The edge columns, 5.5..9 from the
            // centre, show sprocket holes through fmod with period 4.5, which is filled for 2.2 of
            // each period.
            if (std::fabs(x - cx) < 9 && std::fabs(y - cy) < 13) {
                const bool edge = std::fabs(x - cx) > 5.5f;
                return !edge || std::fmod(y - 13, 4.5f) < 2.2f;
            }
            return false;
        }
        case 2: {  // play
            const float t[] = {20, 15, 36, 26, 20, 37};
            return art::inside_polygon(x, y, t);
        }
        case 3: {  // globe
            const float d = std::hypot(x - cx, y - cy);
            if (d > 13) return false;
            if (d > 11) return true;
            // Equator and central meridian, a circle squashed across by 1.9 for the side
            // meridians, and two parallels 6 above and below the centre.
            return std::fabs(y - cy) < 1 || std::fabs(x - cx) < 1 ||
                   std::fabs(std::hypot((x - cx) * 1.9f, y - cy) - 12) < 1.3f ||
                   std::fabs(std::fabs(y - cy) - 6) < 0.9f;
        }
        case 4:  // link: two rings
            return std::fabs(std::hypot(x - 21, y - 26) - 7) < 1.8f ||
                   std::fabs(std::hypot(x - 31, y - 26) - 7) < 1.8f;
        case 5: {  // program: a gear
            const float d = std::hypot(x - cx, y - cy);
            const float a = std::atan2(y - cy, x - cx);
            // cos(8a) > 0.2 gives eight teeth reaching radius 13, between gaps at radius 10.
            // Inside radius 4.5 the gear has a hole.
            const float r = std::cos(a * 8) > 0.2f ? 13.0f : 10.0f;
            return d < r && d > 4.5f;
        }
        case 6:  // information
            return art::sd_circle(x, y, cx, 16, 2.8f) < 0 ||
                   (std::fabs(x - cx) < 2.3f && y > 21 && y < 37) || (y > 34.5f && y < 37 && std::fabs(x - cx) < 5);
        case 7:  // music note
            return std::hypot((x - 21) * 0.8f, y - 34) < 4.5f || (x > 23.5f && x < 26.5f && y > 15 && y < 34) ||
                   (x > 23.5f && x < 33 && y > 15 && y < 19 - (x - 26) * 0.3f);
        case 8: {  // camera
            if (art::sd_round_rect(x, y, 13, 19, 39, 36, 3) < 0)
                return std::fabs(std::hypot(x - cx, y - 27.5f) - 5) > 1.5f;
            return art::sd_round_rect(x, y, 20, 15, 30, 20, 1) < 0;
        }
        case 9: {  // document with lines
            if (art::sd_round_rect(x, y, 16, 12, 36, 40, 1.5f) >= 0) return false;
            const float row = std::fmod(y - 16, 5.0f);
            return !(x > 19 && x < 33 && y > 16 && y < 37 && row < 1.6f);
        }
        case 10:  // text: a capital T
            return art::text_distance("T", (x - 18) / 2.7f, (y - 14) / 2.7f) < 0.75f;
        case 11: {  // star
            const float a = std::atan2(y - cy - 1, x - cx) + kPi / 2;
            // The angle is folded into one of five sectors, with a = 0 straight up. r runs from 14
            // at a point, where k = 0, down to 6 between points, where k = +/- pi/5 and cos(pi/2)
            // = 0.
            const float k = std::fmod(std::fabs(a) + kPi / 5, 2 * kPi / 5) - kPi / 5;
            const float r = 6 + 8 * std::fabs(std::cos(k * 2.5f)) * std::fabs(std::cos(k * 2.5f));
            return std::hypot(x - cx, y - cy - 1) < r;
        }
        case 12: {  // map pin
            const float d = std::hypot(x - cx, y - 20);
            // Inside radius 3.5 the pin head is hollow, and the triangle below it tapers to its
            // point at (26, 39).
            if (d < 3.5f) return false;
            if (d < 9) return true;
            const float t[] = {18.5f, 23, 33.5f, 23, 26, 39};
            return art::inside_polygon(x, y, t);
        }
        case 13:  // door, ajar
            return (art::sd_round_rect(x, y, 17, 12, 35, 40, 1) < 0 && art::sd_round_rect(x, y, 20, 15, 32, 40, 0) >= 0) ||
                   (x > 20 && x < 30 && y > 16 + (x - 20) * 0.2f && y < 40 - (x - 20) * 0.2f && art::sd_circle(x, y, 27.5f, 28, 1.2f) >= 0);
        case 14: {  // speech bubble
            const float tail[] = {18, 31, 25, 33, 16, 40};
            return std::hypot((x - cx) * 0.75f, (y - 24) * 1.0f) < 11 || art::inside_polygon(x, y, tail);
        }
        default: return false;
    }
}

}  // namespace

std::vector<std::uint8_t> object_picture(int n) {
    // The rounded square spans 6..46 with corner radius 7. Symbols are numbered 0..14; any other
    // number gives a blank square.
    const auto frame = sample([](float x, float y) { return art::sd_round_rect(x, y, 6, 6, 46, 46, 7) < 0; });
    const auto mark = sample([n](float x, float y) { return symbol(n, x, y); });
    std::vector<std::uint8_t> px(N * N, kClear);
    for (int i = 0; i < N * N; ++i) {
        if (frame[i] >= 0.5f) px[i] = kBody;
        // A symbol pixel counts only inside the square and takes kOutline, the same index as the
        // outlines.
        if (mark[i] >= 0.5f && frame[i] >= 0.5f) px[i] = kOutline;
    }
    outline(px);
    return px;
}

std::array<std::uint32_t, 256> marker_palette(bool object) {
    std::array<std::uint32_t, 256> pal{};
    // Each index i maps to the grey 0xiiiiii. Only kBody is changed, to red for arrows or yellow
    // for objects, so every other index keeps the grey of its own value.
    for (std::uint32_t i = 0; i < 256; ++i) pal[i] = i << 16 | i << 8 | i;
    pal[kBody] = object ? 0xFFD21E : 0xE01818;
    return pal;
}

}  // namespace tour::artgen
