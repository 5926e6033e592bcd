/*
 * Parses the glyph stroke strings once into line segments, kept in a table indexed by character
 * code. `glyph_distance` returns the nearest segment's distance. `text_distance` shifts the point
 * into each nearby character cell and keeps the smallest result, so only up to three glyphs are
 * measured at a point.
 */
#include "assets/art/stroke_font.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "assets/art/shapes.h"

namespace tour::art {

namespace {

// Each glyph: polylines separated by '|', points "x,y" separated by spaces.
struct GlyphText {
    char c;
    const char* strokes;
};

// Characters without an entry get an empty glyph, whose distance stays at the float maximum.
constexpr GlyphText kGlyphs[] = {
    {'0', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|3.6,0.6 0.4,5.4"},
    {'1', "0.8,1.2 2,0 2,6|0.8,6 3.2,6"},
    {'2', "0,1 1,0 3,0 4,1 4,2.2 0,6 4,6"},
    {'3', "0,1 1,0 3,0 4,1 4,2 3,3 4,4 4,5 3,6 1,6 0,5|1.4,3 3,3"},
    {'4', "3,6 3,0 0,4 4,4"},
    {'5', "4,0 0,0 0,2.6 3,2.6 4,3.6 4,5 3,6 1,6 0,5"},
    {'6', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3"},
    {'7', "0,0 4,0 1.5,6"},
    {'8', "1,0 3,0 4,1 4,2 3,3 1,3 0,2 0,1 1,0|1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3"},
    {'9', "0,5 1,6 3,6 4,5 4,1 3,0 1,0 0,1 0,2 1,3 4,3"},
    {'A', "0,6 2,0 4,6|0.7,4 3.3,4"},
    {'B', "0,3 0,0 3,0 4,1 4,2 3,3 0,3 0,6 3,6 4,5 4,4 3,3"},
    {'C', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5"},
    {'D', "0,0 0,6 2.5,6 4,4.5 4,1.5 2.5,0 0,0"},
    {'E', "4,0 0,0 0,6 4,6|0,3 3,3"},
    {'F', "4,0 0,0 0,6|0,3 3,3"},
    {'G', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3"},
    {'H', "0,0 0,6|4,0 4,6|0,3 4,3"},
    {'I', "1,0 3,0|2,0 2,6|1,6 3,6"},
    {'J', "4,0 4,5 3,6 1,6 0,5"},
    {'K', "0,0 0,6|4,0 0,3.6|1.3,2.7 4,6"},
    {'L', "0,0 0,6 4,6"},
    {'M', "0,6 0,0 2,3 4,0 4,6"},
    {'N', "0,6 0,0 4,6 4,0"},
    {'O', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
    {'P', "0,6 0,0 3,0 4,1 4,2 3,3 0,3"},
    {'Q', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2.5,4.5 4,6"},
    {'R', "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6"},
    {'S', "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"},
    {'T', "0,0 4,0|2,0 2,6"},
    {'U', "0,0 0,5 1,6 3,6 4,5 4,0"},
    {'V', "0,0 2,6 4,0"},
    {'W', "0,0 1,6 2,2 3,6 4,0"},
    {'X', "0,0 4,6|4,0 0,6"},
    {'Y', "0,0 2,3 4,0|2,3 2,6"},
    {'Z', "0,0 4,0 0,6 4,6"},
    {'-', "1,3 3,3"},
    {'.', "2,5.7 2,6"},
    {'/', "4,0 0,6"},
    {'+', "2,1.5 2,4.5|0.5,3 3.5,3"},
    {'?', "0.3,1.3 1,0.3 2,0 3,0.3 3.7,1.3 3.4,2.3 2,3.3 2,4.3|2,5.7 2,6"},
};

struct Segment {
    float ax, ay, bx, by;
};

using Glyph = std::vector<Segment>;

// Each point after the first in a polyline adds a segment from the previous point, and '|' starts
// a new polyline: "0,0 0,6|4,0 4,6" gives two segments.
std::vector<Segment> parse(const char* s) {
    std::vector<Segment> out;
    bool have_prev = false;
    float px = 0, py = 0;
    while (*s) {
        if (*s == '|') {
            have_prev = false;
            ++s;
            continue;
        }
        if (*s == ' ') {
            ++s;
            continue;
        }
        char* end = nullptr;
        const float x = std::strtof(s, &end);
        // `end + 1` skips the comma between x and y.
        const float y = std::strtof(end + 1, &end);
        s = end;
        if (have_prev) out.push_back({px, py, x, y});
        px = x;
        py = y;
        have_prev = true;
    }
    return out;
}

const std::array<Glyph, 128>& glyphs() {
    // A function-local static, so the table is built once, on the first call.
    static const std::array<Glyph, 128> table = [] {
        std::array<Glyph, 128> t;
        for (const auto& g : kGlyphs) t[std::size_t(g.c)] = parse(g.strokes);
        return t;
    }();
    return table;
}

float glyph_distance(char c, float x, float y) {
    // Lowercase letters use the capital glyphs.
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    const auto& table = glyphs();
    float best = std::numeric_limits<float>::max();
    // Character codes of 128 and above, including negative `char` values, count as blank.
    if (static_cast<unsigned char>(c) >= table.size()) return best;
    for (const Segment& s : table[std::size_t(c)])
        best = std::min(best, dist_segment(x, y, s.ax, s.ay, s.bx, s.by));
    return best;
}

}  // namespace

float text_distance(std::string_view text, float x, float y) {
    float best = std::numeric_limits<float>::max();
    const int n = int(text.size());
    // Only the cell under x and its two neighbours are measured. x = 12 gives k = 2 and glyphs 1
    // to 3. Empty text measures none and returns the maximum.
    const int k = int(std::floor(x / kAdvance));
    for (int i = std::max(0, k - 1); i <= std::min(n - 1, k + 1); ++i)
        best = std::min(best, glyph_distance(text[std::size_t(i)], x - kAdvance * float(i), y));
    return best;
}

}  // namespace tour::art
