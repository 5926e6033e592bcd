#include "player/app/map_painting.h"

#include "widgets/shared_image.h"

namespace tour::player {

QImage map_image(const TourMapPicture& map) { return widgets::shared_image(map.image); }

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
