// Writes a picture as a JPEG file.
#pragma once
#include <string>

#include "assets/art/image.h"

namespace tour::art {

// `upside_down` stores the bottom row first, the way skin pictures are kept.
void write_jpeg(const std::string& path, const Image& img, int quality, bool upside_down = false);

}  // namespace tour::art
