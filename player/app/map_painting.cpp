#include "player/app/map_painting.h"

#include <memory>

namespace tour::player {

namespace {

using SharedPixels = std::shared_ptr<const imaging::PixelImage>;

void release_pixels(void* owner) { delete static_cast<SharedPixels*>(owner); }

}  // namespace

QImage map_image(const TourMapPicture& map) {
    if (!map.image) return {};
    const imaging::PixelImage& pixels = *map.image;
    // The QImage keeps its own reference to the pixels for as long as it lives.
    return QImage(pixels.data(), pixels.width, pixels.height, static_cast<qsizetype>(pixels.stride),
                  QImage::Format_RGB32, release_pixels, new SharedPixels(map.image));
}

void paint_direction(QPainter& p, const DirectionMark& mark, QColor wedge, QColor gaps) {
    p.save();
    const QPoint centre(mark.centre.x, mark.centre.y);
    QPen line(Qt::black, 0, Qt::DotLine);
    if (gaps.isValid()) {
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(gaps);
    }
    p.setPen(line);
    p.drawLine(centre, QPoint(mark.lineEnd.x, mark.lineEnd.y));
    p.setBackgroundMode(Qt::TransparentMode);

    // Qt counts angles anticlockwise in sixteenths of a degree; map angles
    // run clockwise, so the wedge from heading - 30 to heading + 30 starts
    // at -(heading + 30).
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.setPen(QPen(wedge, 0, Qt::DotLine));
    p.setBrush(wedge);
    const QRect square(centre.x() - mark.radius, centre.y() - mark.radius, 2 * mark.radius, 2 * mark.radius);
    const int start = static_cast<int>(-(mark.heading + kWedgeHalfAngle) * 16.0f);
    p.drawPie(square, start, static_cast<int>(2 * kWedgeHalfAngle * 16.0f));
    p.restore();
}

}  // namespace tour::player
