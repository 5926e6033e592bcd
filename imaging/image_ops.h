// Pixel operations behind the web viewer's pictures: the mirrored front
// image, the blurred and faded loading image, and the thumbnail.
//
// They work on 32-bit pixels (blue, green, red, fourth byte) packed without
// gaps. The box and blur filters see the picture as one linear sequence: the
// right neighbour of a row's last pixel is the next row's first, and
// positions before the first or after the last pixel read as black. Each
// byte lane is averaged separately; the filters run forward and in place, so
// samples already passed are already filtered.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "imaging/image_write.h"
#include "imaging/pixel_image.h"

namespace tour::imaging {

// A new 32-bit picture, rows bottom first, mirrored left to right: ready for
// JPEGMAIN. The source is 32 bits, in either row order.
PixelImage MirrorForViewer(const PixelImage& source);

// For each of the first `count` pixels: each lane becomes (p + right + below +
// below-right) / 4, `width` pixels making one row.
void BoxAverage2x2(std::uint32_t* pixels, std::size_t count, std::size_t width);

// For every pixel of every row but the first and the last: each lane becomes
// the sum of the pixel, its left and right neighbours, the pixels above and
// above-right and the three pixels below, divided by 8.
void BlurPass(std::uint32_t* pixels, std::size_t count, std::size_t width);
// `passes` blur_passes in one sweep through memory: the same result, faster.
void blur_passes(std::uint32_t* pixels, std::size_t count, std::size_t width, int passes);
// The same, plainly written: the reference the fast pass must match.
void blur_pass_reference(std::uint32_t* pixels, std::size_t count, std::size_t width);

// Each pixel becomes neutral grey g = (B + G + R + 255) / 4 (63..255) in the
// blue, green and red bytes, 0 in the fourth. `target` may be `source`.
void FadeToMonochrome(const std::uint32_t* source, std::uint32_t* target, std::size_t count);

inline constexpr int kThumbnailWidth = 480;
inline constexpr int kThumbnailHeight = 216;

// The 480 x 216 thumbnail of a 32-bit picture by point sampling every
// trunc(W / 480)-th column and trunc(H / 216)-th row, then BoxAverage2x2.
// Rows bottom first. A picture too small for a whole step samples at the
// proportional position instead.
PixelImage thumbnail_of(const PixelImage& panorama);

// Reads and decodes the panorama, writes its thumbnail with quality 75.
ImageWrite MakeThumbnail(const std::filesystem::path& panorama_file, const std::filesystem::path& thumbnail_file);

// Writes folder/front.jpg (mirrored, quality 85) and folder/preload.jpg (ten
// blur passes and the fade, quality 55) of one panorama file.
ImageWrite write_viewer_images(const std::filesystem::path& panorama_file, const std::filesystem::path& folder);

}  // namespace tour::imaging
