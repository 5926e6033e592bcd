// An open scene: sky with a sun, a ground plane with a grid every two
// metres fading into the horizon haze, and four large boards with the
// letters N, E, S and W standing 14 m away at yaw 0, 90, 180 and -90
// (north is the middle column of the panorama). Boxes (houses with doors,
// posts) and round trees stand around, and cast shadows on the ground.
#pragma once
#include <vector>

#include "assets/art/image.h"
#include "sample/vec.h"

namespace tour::sample {

struct Box {
    Vec min, max;
    std::uint32_t colour = 0xB0A090;
    bool door_south = false;  // a door in the middle of its south face (z = min.z)
};

struct Tree {
    Vec base;
    float crown = 1.3f;
};

struct OutdoorStyle {
    std::uint32_t zenith = 0x2F6FC9, horizon = 0xCFE3F5, ground = 0x5E8C3A, grid = 0xE8F0D0;
    Vec sun = {-0.45f, 0.55f, 0.7f};  // towards the sun
    std::vector<Box> boxes;
    std::vector<Tree> trees;
};

inline constexpr float kBoardDistance = 14.0f;

art::Rgb outdoor_ray(const OutdoorStyle& style, Vec origin, Vec dir);

// The ground point just south of a box's door.
Vec in_front_of_door(const Box& box);

}  // namespace tour::sample
