// The mini map: the whole map letterboxed into a small panel of the player
// window, a 6 x 6 marker on the current panorama's point that pulses
// between red and blue, and the direction wedge in the opposite colours.
#pragma once
#include <optional>

#include "player/behaviour/map_geometry.h"

namespace tour::player {

// Where the map picture goes in a panel, and the two bands beside it
// (above and below a wide map, left and right of a tall or square one).
struct Letterbox {
    MapRect picture;
    MapRect bands[2];
};
Letterbox letterbox(MapSize map, MapSize panel);

inline constexpr int kMiniMarkerSize = 6;

// The top-left corner of the marker for the map point `point` of a map of
// size `map` shown in `panel`; none when the marker is hidden (the point
// falls on no panel pixel or on the panel's corner).
std::optional<MapPosition> mini_map_marker(MapSize map, MapSize panel, MapPosition point);

// The marker's colour animation, one step per frame of the view: c1 falls
// and c2 rises by 32 until c1 leaves 0..255, then the other way. The
// marker shows (c1, 0, c2), the wedge (c2, 0, c1).
class MarkerPulse {
public:
    void step();
    Rgb marker() const;
    Rgb wedge() const;

private:
    int c1_ = 255;
    int c2_ = 0;
    bool back_ = false;
};

}  // namespace tour::player
