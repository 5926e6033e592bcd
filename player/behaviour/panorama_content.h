// What a load leaves for the behaviour of the new panorama: the decoded
// picture the arrows are stamped into, the hot spots, the object markers
// and the movie points where the automatic tour pauses.
#pragma once
#include <array>
#include <cstdint>

#include "player/behaviour/hot_spots.h"

namespace tour::player {

inline constexpr int kMoviePointCount = 10;

// A point where the automatic tour pauses: picture column x, row y counted
// from the bottom (0 = unused), and whether the tour zooms in on it.
struct MoviePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t zoom = 0;
};

struct PanoramaContent {
    PictureRef picture;  // the decoded picture; arrows are stamped into it
    HotSpotTable hotSpots;
    std::array<ObjectMarker, kObjectCount> objects;
    std::array<MoviePoint, kMoviePointCount> moviePoints;
};

}  // namespace tour::player
