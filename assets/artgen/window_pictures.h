// The pictures of the player's windows, drawn in the metal look of the
// buttons (buttons.h), each a 32-bit bitmap with straight alpha:
//
//   ttitle   495 x 30  the title plate at the top of the player window
//   LineM    227 x 7   a thin engraved line with a diamond in its middle
//   video    32 x 32   a film camera (also the about window's icon)
//   mmap     32 x 32   a folded map with a pin
//   wtitle   200 x 40  the plate at the top of the author window,
//                      engraved "VIRTUAL REALITY"
//   patent   64 x 64   the about window's seal: a rosette round a globe
#pragma once
#include <vector>

#include "assets/artgen/buttons.h"

namespace tour::artgen {

struct PictureSize {
    const char* name;
    int width, height;
};

inline constexpr PictureSize kWindowPictures[] = {
    {"ttitle", 495, 30}, {"LineM", 227, 7},   {"video", 32, 32},
    {"mmap", 32, 32},    {"wtitle", 200, 40}, {"patent", 64, 64},
};

// In the order of kWindowPictures.
std::vector<ButtonFile> draw_window_pictures();

}  // namespace tour::artgen
