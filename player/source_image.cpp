/*
 * Builds a renderer source image and appends a row of width zeros; a 4 x 2 image takes 8 pixels
 * and ends up holding 12. A size mismatch or a side below 1 returns the empty image.
 */
#include "player/source_image.h"

namespace tour::player {

SourceImage make_source_image(std::int32_t width, std::int32_t height,
                              std::vector<std::uint32_t> pixels) {
    SourceImage image;
    if (width < 1 || height < 1 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return image;
    pixels.resize(pixels.size() + static_cast<std::size_t>(width), 0u);
    image.width = width;
    image.height = height;
    image.pixels = std::move(pixels);
    return image;
}

}  // namespace tour::player
