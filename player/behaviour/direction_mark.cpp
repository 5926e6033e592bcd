/*
 * Builds the map's direction mark from a heading in map degrees: the line ends lineLength pixels
 * from the centre along that heading, each coordinate rounded by round_even.
 */
#include "player/behaviour/direction_mark.h"

#include <cmath>

#include "player/view/rounding.h"

namespace tour::player {

namespace {

constexpr float kRadiansPerDegree = 0.0174530f;  // single precision, a little under pi / 180

MapPosition along(MapPosition from, float radians, int length) {
    return {from.x + round_even(length * std::cos(radians)), from.y + round_even(length * std::sin(radians))};
}

}  // namespace

// Example: yaw 0 with compass 0 gives −90, which points up the map because y grows downwards.
float map_heading(float yaw, int compass) { return yaw + static_cast<float>(compass) - 90.0f; }

DirectionMark direction_mark(MapPosition centre, float heading, int lineLength, int radius) {
    const float a = kRadiansPerDegree * heading;
    DirectionMark m;
    m.centre = centre;
    m.lineEnd = along(centre, a, lineLength);
    m.radius = radius;
    m.heading = heading;
    return m;
}

}  // namespace tour::player
