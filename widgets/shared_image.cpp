/*
 * Shares the pixels with a QImage instead of copying them: a heap-allocated shared_ptr copy is
 * passed as the cleanup argument, and deleting it when Qt frees the image drops that reference.
 */
#include "widgets/shared_image.h"

namespace tour::widgets {

namespace {

using SharedPixels = std::shared_ptr<const imaging::PixelImage>;

void release_pixels(void* owner) { delete static_cast<SharedPixels*>(owner); }

}  // namespace

QImage shared_image(std::shared_ptr<const imaging::PixelImage> pixels) {
    // Only 32-bit, top-row-first pictures match Format_RGB32, so anything else gives a null
    // QImage.
    if (!pixels || pixels->empty() || pixels->bits_per_pixel != 32 || pixels->bottom_up) return {};
    const imaging::PixelImage& p = *pixels;
    return QImage(p.data(), p.width, p.height, static_cast<qsizetype>(p.stride), QImage::Format_RGB32,
                  release_pixels, new SharedPixels(std::move(pixels)));
}

}  // namespace tour::widgets
