// Pictures of the builder's windows:
//   hot5 .. hotB   the seven slot buttons of the hot spot editor: 24 x 24
//                  32-bit bitmaps, a rounded tile in the slot's own colour
//                  with its number 1..7 in white;
//   the builder's icon: a 128 x 128 tile (a panorama band under a sky, an
//                  orange hot spot arrow on its floor), for the window and
//                  the desktop entry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets/art/file_formats.h"

namespace tour::artgen {

inline constexpr int kSlotBadgeSize = 24;
inline constexpr int kBuilderIconSize = 128;

struct PictureFile {
    std::string name;
    art::Bytes bytes;  // a 32-bit bitmap
};

// "hot5" .. "hotB", slot 1 first.
std::vector<PictureFile> draw_slot_badges();

// 0xAARRGGBB pixels, top row first.
std::vector<std::uint32_t> draw_builder_icon();

}  // namespace tour::artgen
