// A box room seen from its middle: four coloured walls, each with a large
// number, doors, framed pictures, a checkered floor and a round ceiling lamp.
//
// Walls, numbered as the room's style lists them, and the yaw each faces:
//   wall 1: north, z = +depth/2, yaw 0 (the middle column of the panorama)
//   wall 2: east,  x = +width/2, yaw 90 (three quarters across)
//   wall 3: south, z = -depth/2, yaw 180 / -180 (both picture edges)
//   wall 4: west,  x = -width/2, yaw -90 (one quarter across)
// A wall's number stands centred on the wall (at yaw 0, 90, 180, -90 from
// the middle of the room) between 0.9 m and 2.2 m above the floor; the eye
// is 1.6 m above the floor in the middle of the room.
#pragma once
#include <string>
#include <vector>

#include "assets/art/image.h"
#include "sample/vec.h"

namespace tour::sample {

struct Door {
    int wall = 1;           // 1..4
    float along = 0;        // centre, metres to the right of the wall's middle
    float width = 1.0f;
    float height = 2.1f;
    std::uint32_t leaf = 0x7A4A2A;
};

struct Painting {
    int wall = 1;
    float along = 0, bottom = 1.1f, width = 1.2f, height = 0.9f;
    std::uint32_t a = 0x2060C0, b = 0xF0C040;  // the picture's two colours
};

struct RoomStyle {
    float width = 7, depth = 7, height = 2.8f;  // x, z, y extents in metres
    std::uint32_t walls[4] = {0xC0392B, 0x27AE60, 0x2E6FD0, 0xE5B41C};
    std::string labels[4] = {"1", "2", "3", "4"};
    std::string name;  // small text under the number of wall 1
    std::uint32_t floor_a = 0xE8E2D0, floor_b = 0x3A3A40;
    float tile = 0.6f;
    std::vector<Door> doors;
    std::vector<Painting> paintings;
};

inline constexpr float kEyeHeight = 1.6f;

// The colour seen along a ray from inside the room.
art::Rgb room_ray(const RoomStyle& room, Vec origin, Vec dir);

// The point on the floor 0.7 m in front of a door (where its arrow stands).
Vec in_front_of(const RoomStyle& room, const Door& door);

// A point on a wall: `along` metres right of its middle, `up` above the floor.
Vec on_wall(const RoomStyle& room, int wall, float along, float up);

}  // namespace tour::sample
