// The files the web export copies into every export:
//   ARROWG0..ARROWG20   the hot-spot arrows as 52 x 52 GIF pictures, body
//                       pure red (the standard arrow colour; the viewer tints
//                       it to the tour's arrow colour), outline black, the
//                       rest transparent
//   OBJECTG0..OBJECTG14 the object markers as 52 x 52 GIF pictures
//   PRELOAD             the tour's loading picture (JPEG, 400 x 200)
//   START_LOGO          the start logo (JPEG, 300 x 100)
//   DELETE              a very short, quiet WAVE sound (also the builder's delete sound)
#pragma once
#include <string>

namespace tour::artgen {

// Writes them into `dir`, each named after its resource (ARROWG0.gif ...).
void write_web_files(const std::string& dir);

}  // namespace tour::artgen
