// What both maps of the player share: sizes and rectangles in pixels, the
// rule for a map point that is on the map, and the colours the map's marks
// are painted in.
#pragma once
#include <cstddef>

namespace tour::player {

struct MapSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const MapSize&, const MapSize&) = default;
};

struct MapRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const MapRect&, const MapRect&) = default;
};

struct MapPosition {
    int x = 0;
    int y = 0;
    friend bool operator==(const MapPosition&, const MapPosition&) = default;
};

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A tour carries a map only when its map picture is longer than this.
inline constexpr std::size_t kMapPictureMinimum = 1000;
inline bool has_map_picture(std::size_t bytes) { return bytes > kMapPictureMinimum; }

// A position is on the map unless it is negative or the origin itself (the
// tour marks a panorama without a map point with x = -1000).
inline bool on_map(MapPosition p) { return p.x >= 0 && p.y >= 0 && !(p.x == 0 && p.y == 0); }

inline constexpr Rgb kMapWindowBackground{175, 196, 176};  // also the mini map's bands
inline constexpr Rgb kMiniMapBackground{160, 160, 239};
inline constexpr Rgb kPointMagenta{255, 0, 255};
inline constexpr Rgb kPointBlue{0, 0, 255};
inline constexpr Rgb kPointRed{255, 0, 0};
inline constexpr Rgb kDottedLineGaps{255, 255, 0};

}  // namespace tour::player
