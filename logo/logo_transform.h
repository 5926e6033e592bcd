// The logo strip: a square logo of S x S pixels (S = 1000) unwrapped around
// its centre into a strip that, pasted along the bottom edge of an
// equirectangular panorama, shows the logo as a round disc under the
// viewer's feet.
//
//   1. unwrap   W x R       row r is the circle of radius ~r around the
//               (6282x500)  centre, column c the angle (c - 4) / S radians
//   2. mirror   W+1 x R     column c takes column W - c (column 0 stays black)
//   3. rescale  W+1 x Hs    row r samples row r * R / Hs
//               (6283x654)
//   4. crop     W-3 x Hs-5  from the second row and the second column
//               (6279x649)
//
// with R = S / 2, W = 2 * trunc(round(2 pi S) / 2) and Hs = round(W / 9.6).
// Rows of the result are stored bottom first with the logo's centre in the
// first one, as the JPEG file wants them: the centre lies along the bottom
// edge of the saved picture.
#pragma once
#include <cstdint>

#include "imaging/pixel_image.h"

namespace tour::logo {

inline constexpr std::int32_t kLogoSize = 1000;                       // S
inline constexpr std::int32_t kDiscRadius = kLogoSize / 2;            // R
inline constexpr std::int32_t kStripWidth = 6282;                     // W
inline constexpr std::int32_t kStripHeight = kDiscRadius;             // R
inline constexpr std::int32_t kOutputWidth = kStripWidth + 1;         // W + 1
inline constexpr std::int32_t kOutputHeight = 654;                    // Hs
inline constexpr std::int32_t kSavedWidth = kStripWidth - 3;          // 6279
inline constexpr std::int32_t kSavedHeight = kOutputHeight - 5;       // 649
inline constexpr int kLogoQuality = 80;

// The sizes for a logo of `size` pixels a side, by the rules above.
std::int32_t strip_width(std::int32_t size);
std::int32_t output_height(std::int32_t strip_width);

// The steps, each on 32-bit pictures. `logo`: kLogoSize square, either row
// order.
imaging::PixelImage unwrap(const imaging::PixelImage& logo);
imaging::PixelImage mirror(const imaging::PixelImage& strip);
imaging::PixelImage rescale_rows(const imaging::PixelImage& mirrored);
imaging::PixelImage crop(const imaging::PixelImage& output);

// All four: the saved strip, kSavedWidth x kSavedHeight, rows bottom first
// (stored row 0 is the logo's centre). Empty when there is no memory.
imaging::PixelImage logo_strip(const imaging::PixelImage& logo);

}  // namespace tour::logo
