// The picture buttons of the player window: round bevelled knobs, 32 x 32
// pixels with an alpha channel (32-bit bitmaps), each with a light symbol.
//
//   map     the tour map             tour    automatic tour (round arrow)
//   dleft   previous panorama        dright  next panorama
//   uright  zoom in (magnifier +)    uleft   zoom out (magnifier -)
//   left, right, up, down            panning
//   stop    stop panning or movie    fish1 fish2 fish3  quality D, M, H
//   about   "i"                      os4     help "?"
//   os5     author of the tour       sndon / sndoff  sound on / off
//   obj1 / obj2    show / hide (an open or a struck-out eye);
//   obj11 / obj22  the same, pressed
//   objexit_e      close (X)         objprint_e  print
//   wmin, wmax, wrestore, wexit      the window's minimise, full size,
//                                    restore and exit buttons
#pragma once
#include <string>
#include <vector>

#include "assets/art/file_formats.h"

namespace tour::artgen {

inline constexpr int kButtonSize = 32;

struct ButtonFile {
    std::string name;
    art::Bytes bytes;  // a 32-bit bitmap
};

std::vector<ButtonFile> draw_buttons();

// The names, in the order draw_buttons() returns them.
const std::vector<std::string>& button_names();

}  // namespace tour::artgen
