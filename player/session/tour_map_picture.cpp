/*
 * Decodes the tour's map picture once. A missing map leaves outcome None, and bytes that do not
 * decode give Unreadable with kMapUnreadable.
 */
#include "player/session/tour_map_picture.h"

#include "imaging/decode_picture.h"

namespace tour::player {

TourMapPicture decode_tour_map(std::span<const std::uint8_t> bytes) {
    TourMapPicture map;
    if (!has_map_picture(bytes.size())) return map;
    imaging::DecodeLimits limits;
    limits.max_pixels = platform::kMapPixelsMaximum;
    auto decoded = imaging::decode_picture(bytes, imaging::PixelFormat{32, false}, limits);
    if (!decoded || decoded->width <= 0 || decoded->height <= 0) {
        map.outcome = MapOutcome::Unreadable;
        map.message = kMapUnreadable;
        return map;
    }
    map.outcome = MapOutcome::Ready;
    // Held as a shared const image so that the mini map and the map window can share one decode.
    map.image = std::make_shared<const imaging::PixelImage>(std::move(*decoded));
    return map;
}

}  // namespace tour::player
