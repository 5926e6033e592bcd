#include "player/session/panorama_decoder.h"

#include <memory>

#include "imaging/decode_picture.h"

namespace tour::player {

SourceImage decode_panorama(std::span<const std::uint8_t> bytes) {
    auto decoded = imaging::decode_picture(bytes, imaging::PixelFormat{32, true});
    if (!decoded || decoded->bits_per_pixel != 32 ||
        decoded->stride != static_cast<std::size_t>(decoded->width) * 4)
        return {};
    auto image = std::make_shared<imaging::PixelImage>(std::move(*decoded));
    const std::size_t count = static_cast<std::size_t>(image->width) *
                              (static_cast<std::size_t>(image->height) + imaging::kSpareRows);
    return wrap_source_image(image->width, image->height, std::span(image->pixels32(), count), image);
}

}  // namespace tour::player
