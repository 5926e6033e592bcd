// The tour map's picture and a panorama's point on it, as the builder's map
// editor stores them and both of the player's maps draw them. The builder
// keeps a point in one 32-bit word, x in the low and y in the high 16 bits;
// the player reads each half as a signed 16-bit number. The point is a
// 10 x 10 box whose top-left corner is the stored position.
//
// It lives here, in the lowest layer, because the builder (which stores
// points) and the player (which draws them) share no other library.
#pragma once
#include <cstddef>
#include <cstdint>

namespace tour::platform {

// A tour carries a map only when its map picture is longer than this.
inline constexpr std::size_t kMapPictureMinimum = 1000;
constexpr bool has_map_picture(std::size_t bytes) { return bytes > kMapPictureMinimum; }
// Larger map pictures are refused (the player keeps the map decoded).
inline constexpr std::int64_t kMapPixelsMaximum = 100'000'000;

struct MapPosition {
    int x = 0;
    int y = 0;
    friend bool operator==(const MapPosition&, const MapPosition&) = default;
};

// The side of a point's box on the map, at its own size.
inline constexpr int kMapPointSize = 10;

// A click on the map stores the point this far left of and above the
// pixel clicked, so that the box sits around the click.
inline constexpr int kMapClickToPointX = 7;
inline constexpr int kMapClickToPointY = 6;

// The largest coordinate the player reads back as positive.
inline constexpr int kMapPointMaximum = 32767;

// A position is drawn on the map unless it is negative or the origin itself
// (a tour marks a panorama without a point with x = -1000).
constexpr bool on_map(MapPosition p) { return p.x >= 0 && p.y >= 0 && !(p.x == 0 && p.y == 0); }

// The position a stored word stands for, read as the player reads it.
constexpr MapPosition map_position_of(std::uint32_t word) {
    return {static_cast<std::int16_t>(word & 0xFFFFu), static_cast<std::int16_t>(word >> 16)};
}

}  // namespace tour::platform
