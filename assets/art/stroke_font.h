// A small stroke font (digits, capital letters, a few signs) for the large
// numbers and letters painted into the sample panoramas and the artwork.
// A glyph is a set of polylines in a cell 4 units wide and 6 high (y down);
// characters advance 5.5 units. Text is drawn by measuring the distance
// from a point to the nearest stroke, so it can be sampled anywhere, at any
// scale, with exact anti-aliasing.
#pragma once
#include <string_view>

namespace tour::art {

inline constexpr float kGlyphWidth = 4.0f;
inline constexpr float kGlyphHeight = 6.0f;
inline constexpr float kAdvance = 5.5f;

// Width of `text` in font units.
inline float text_width(std::string_view text) {
    return text.empty() ? 0 : kAdvance * float(text.size() - 1) + kGlyphWidth;
}

// Distance (font units) from (x, y) to the strokes of `text` set with its
// top-left corner at (0, 0). Unknown characters are blank.
float text_distance(std::string_view text, float x, float y);

}  // namespace tour::art
