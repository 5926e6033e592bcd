// A decoded 32-bit picture (top row first) as a QImage that shares its
// pixels instead of copying them: the QImage holds a reference to the
// pixels for as long as it, or any copy of it, lives.
#pragma once
#include <QImage>
#include <memory>

#include "imaging/pixel_image.h"

namespace tour::widgets {

QImage shared_image(std::shared_ptr<const imaging::PixelImage> pixels);

}  // namespace tour::widgets
