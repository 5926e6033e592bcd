/*
 * Builds the picture the renderers read, which has width * height pixels followed by one spare
 * zero row. make_source_image checks the pixel count, appends the zero row and moves the vector
 * into shared storage, then passes it to wrap_source_image. wrap_source_image checks the size and
 * the zero row, and views only the needed prefix while `owner` keeps the storage alive.
 */
#include "player/render/source_image.h"

#include <algorithm>

namespace tour::player {

SourceImage make_source_image(std::int32_t width, std::int32_t height,
                              std::vector<std::uint32_t> pixels) {
    if (width < 1 || height < 1 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return {};
    // The appended width zeros are the spare row.
    pixels.resize(pixels.size() + static_cast<std::size_t>(width), 0u);
    auto owned = std::make_shared<std::vector<std::uint32_t>>(std::move(pixels));
    return wrap_source_image(width, height, *owned, owned);
}

SourceImage wrap_source_image(std::int32_t width, std::int32_t height,
                              std::span<std::uint32_t> pixels, std::shared_ptr<void> owner) {
    if (width < 1 || height < 1) return {};
    const std::size_t rows = static_cast<std::size_t>(height) + 1;
    const std::size_t needed = rows * static_cast<std::size_t>(width);
    if (pixels.size() < needed) return {};
    // The spare row is the last needed row; for width 4 and height 2, needed is 12 and the spare
    // row is elements 8 to 11.
    const auto spare = pixels.subspan(needed - static_cast<std::size_t>(width), static_cast<std::size_t>(width));
    if (!std::all_of(spare.begin(), spare.end(), [](std::uint32_t p) { return p == 0; })) return {};
    SourceImage image;
    image.width = width;
    image.height = height;
    // Pixels beyond (height + 1) rows stay in the storage but fall outside the view.
    image.pixels = pixels.first(needed);
    image.owner = std::move(owner);
    return image;
}

}  // namespace tour::player
