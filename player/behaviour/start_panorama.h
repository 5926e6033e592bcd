// The panorama a tour opens with, from the player's command line.
#pragma once
#include <string>
#include <vector>

namespace tour::player {

// The number that the command line starts with, clamped to 1..count;
// no number, or 0, gives 1. `count` below 1 is treated as 1.
int start_panorama(const std::vector<std::string>& args, int count);

}  // namespace tour::player
