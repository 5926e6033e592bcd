// The panorama picture as the renderers read it: 32-bit pixels (blue,
// green, red, fourth byte), bottom row first, followed by at least one
// spare zero row that the bilinear step may read above the top row. The
// pixels stay where the decoder put them; `owner` keeps them alive. They
// are writable so that hot-spot arrows can be stamped into the picture.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tour::player {

struct SourceImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::span<std::uint32_t> pixels;  // at least (height + 1) * width
    std::shared_ptr<void> owner;

    bool empty() const { return width < 1 || height < 1; }
};

// Takes width * height bottom-up pixels and adds the spare row. Returns an
// empty image when the sizes do not match the pixel count.
SourceImage make_source_image(std::int32_t width, std::int32_t height,
                              std::vector<std::uint32_t> bottom_up_pixels);

// Wraps pixels held elsewhere: `pixels` must hold at least (height + 1)
// rows, the last of them zero. Returns an empty image otherwise.
SourceImage wrap_source_image(std::int32_t width, std::int32_t height,
                              std::span<std::uint32_t> pixels, std::shared_ptr<void> owner);

}  // namespace tour::player
