// What both maps of the player share: sizes and rectangles in pixels, the
// rule for a map point that is on the map (shared with the builder's map
// editor, platform/map_point.h), and the colours the map's marks are
// painted in.
#pragma once
#include <cstddef>

#include "platform/map_point.h"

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

using platform::MapPosition;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

using platform::has_map_picture;
using platform::kMapPictureMinimum;

using platform::on_map;

inline constexpr Rgb kMapWindowBackground{175, 196, 176};  // also the mini map's bands
inline constexpr Rgb kMiniMapBackground{160, 160, 239};
inline constexpr Rgb kPointMagenta{255, 0, 255};
inline constexpr Rgb kPointBlue{0, 0, 255};
inline constexpr Rgb kPointRed{255, 0, 0};
inline constexpr Rgb kDottedLineGaps{255, 255, 0};

}  // namespace tour::player
