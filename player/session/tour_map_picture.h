// The tour's map picture, decoded once at start-up for the mini map and
// the map window: 32-bit pixels, top row first.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "imaging/pixel_image.h"
#include "player/behaviour/map_geometry.h"

namespace tour::player {

enum class MapOutcome {
    None,        // the tour has no map: both maps stay silent
    Unreadable,  // the tour has a map that does not decode
    Ready,
};

inline constexpr const char* kMapUnreadable = "The tour map cannot be shown";

struct TourMapPicture {
    MapOutcome outcome = MapOutcome::None;
    std::string message;  // kMapUnreadable when Unreadable
    std::shared_ptr<const imaging::PixelImage> image;

    MapSize size() const { return image ? MapSize{image->width, image->height} : MapSize{}; }
};

// A map picture of up to 1,000 bytes is no map. Pictures larger than
// 100 million pixels are refused as unreadable.
TourMapPicture decode_tour_map(std::span<const std::uint8_t> bytes);

}  // namespace tour::player
