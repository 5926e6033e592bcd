/*
 * Keeps a QImage copy of the current logo and paints it scaled into the largest centred square of
 * the widget, over a dark grey background. When there is no picture, that square is black instead.
 */
#include "logo/app/logo_preview.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace tour::logo {

void LogoPreview::show_picture(const imaging::PixelImage& image) {
    // The picture is cleared first, so an empty or non-32-bit image leaves it null and paintEvent
    // draws black.
    picture_ = QImage();
    if (!image.empty() && image.bits_per_pixel == 32) {
        picture_ = QImage(image.width, image.height, QImage::Format_RGB32);
        // Copies row by row through row(y), width*4 bytes each, so a bottom-first image is still
        // shown upright.
        for (int y = 0; y < image.height; ++y)
            std::memcpy(picture_.scanLine(y), image.row(y), static_cast<std::size_t>(image.width) * 4);
    }
    update();
}

void LogoPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int side = std::min(width(), height());
    // For example, a 700x500 widget gives side 500 and area (100, 0, 500, 500).
    const QRect area((width() - side) / 2, (height() - side) / 2, side, side);
    p.fillRect(rect(), QColor(64, 64, 64));
    if (picture_.isNull()) {
        p.fillRect(area, Qt::black);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(area, picture_);
}

}  // namespace tour::logo
