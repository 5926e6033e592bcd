// The click sound: a RIFF WAVE file of exactly 8,364 bytes (44 bytes of
// header, 4,160 16-bit mono samples at 22,050 Hz, about 0.19 s): a short
// woody knock that fades out.
#pragma once
#include "assets/art/file_formats.h"

namespace tour::artgen {

art::Bytes draw_click_sound();

}  // namespace tour::artgen
