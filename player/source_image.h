// The panorama picture as the renderers read it: 32-bit pixels (blue,
// green, red, 0), bottom row first, followed by one spare zero row that the
// bilinear step may read above the top row.
#pragma once
#include <cstdint>
#include <vector>

namespace tour::player {

struct SourceImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels;  // (height + 1) * width, the last row zero

    bool empty() const { return width < 1 || height < 1; }
};

// Takes width * height bottom-up pixels and adds the spare row. Returns an
// empty image when the sizes do not match the pixel count.
SourceImage make_source_image(std::int32_t width, std::int32_t height,
                              std::vector<std::uint32_t> bottom_up_pixels);

}  // namespace tour::player
