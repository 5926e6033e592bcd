// The viewing direction drawn on a map: a dotted line from the current
// point in the direction the view looks, and a 60-degree wedge around it.
//
// Angles on the map are in degrees clockwise from the right (the window's
// y axis points down). The view's yaw is 0 at the middle column of the
// panorama; the panorama's compass value says which way on the map that
// column faces (0: up the map), so the map angle is yaw + compass - 90.
#pragma once
#include "player/behaviour/map_geometry.h"

namespace tour::player {

float map_heading(float yaw, int compass);

struct DirectionMark {
    MapPosition centre;
    MapPosition lineEnd;
    int radius = 0;        // the wedge is the part of the circle centre +- radius
    float heading = 0.0f;  // between heading - 30 and heading + 30 map degrees
};

inline constexpr float kWedgeHalfAngle = 30.0f;

// The map window draws a 64-pixel line and a wedge of radius 90; the mini
// map a 32-pixel line and a wedge of radius 45.
DirectionMark direction_mark(MapPosition centre, float heading, int lineLength, int radius);

}  // namespace tour::player
