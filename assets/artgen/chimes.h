// Two short chimes of the utilities, RIFF WAVE files of 16-bit mono samples
// at 22,050 Hz:
//   config  the screen saver installer's "installed" sound: exactly 9,082
//           bytes (44 of header, 4,519 samples, about 0.2 s), a rising
//           two-note bell;
//   ok      the logo converter's "saved" sound: a single soft bell, 0.25 s.
#pragma once
#include "assets/art/file_formats.h"

namespace tour::artgen {

art::Bytes draw_config_sound();
art::Bytes draw_ok_sound();

}  // namespace tour::artgen
