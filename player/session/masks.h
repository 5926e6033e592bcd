// The arrow and object-marker masks of the player, read from the artwork
// the program carries.
#pragma once
#include <string>
#include <vector>

#include "player/behaviour/hot_spots.h"

namespace tour::player {

// The masks of the pictures "<prefix>0" .. "<prefix><count - 1>"; a missing
// picture gives an empty (fully transparent) mask.
std::vector<Mask> load_masks(const std::string& prefix, int count);

}  // namespace tour::player
