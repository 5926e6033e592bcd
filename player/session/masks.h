// The arrow and object-marker masks of the player, read from the 8-bit
// bitmaps of the artwork the program carries.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "player/behaviour/hot_spots.h"

namespace tour::player {

// Turns an 8-bit picture (palette indices, bottom row first) into a mask:
// 0x00 outline, 0x77 body, anything else transparent.
Mask mask_from_indices(std::span<const std::uint8_t> indices);

// Reads an uncompressed 8-bit 52 x 52 Windows bitmap file into a mask;
// an unreadable file gives an empty (fully transparent) mask.
Mask mask_from_bmp(std::span<const std::uint8_t> file);

// The masks of every hot-spot arrow and every object marker of the
// artwork, in the order of their numbers; a missing picture gives an empty
// (fully transparent) mask.
std::vector<Mask> arrow_masks();
std::vector<Mask> object_masks();

}  // namespace tour::player
