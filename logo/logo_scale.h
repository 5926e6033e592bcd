// Scaling a square logo to the converter's 1000 x 1000 pixels: separable
// bicubic (Catmull-Rom) resampling whose kernel widens with the reduction,
// so a large logo is filtered rather than sampled.
#pragma once
#include <cstdint>

#include "imaging/pixel_image.h"

namespace tour::logo {

// A 32-bit picture of size x size pixels, top row first, from any 32-bit
// picture. Empty when there is no memory.
imaging::PixelImage scale_picture(const imaging::PixelImage& source, std::int32_t size);

}  // namespace tour::logo
