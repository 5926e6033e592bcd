// Mouse pointers (32 x 32 cursor files) and the default program icon
// (a 32 x 32 icon file of 4,286 bytes).
//
//   "CURH"   the hand over a hot spot          (hot spot at the finger tip)
//   "OBJECT" a small landscape over an object  (hot spot at the top left)
//   "autor"  the automatic tour, a round arrow (hot spot in the middle)
//   "MOVE"   the four-way arrow of the view    (hot spot in the middle)
//   "WAIT"   an hourglass while a panorama loads (hot spot in the middle)
//   "MICO"   the icon of every compiled tour: a globe in an orbit
#pragma once
#include <string>
#include <vector>

#include "assets/art/file_formats.h"

namespace tour::artgen {

struct PointerFile {
    std::string name;
    art::Bytes bytes;  // a cursor file
};

std::vector<PointerFile> draw_pointers();

art::Bytes draw_icon();

}  // namespace tour::artgen
