// Painting shared by the two maps: the decoded map as a QImage (no copy)
// and the direction wedge drawn the way both maps draw it.
#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>

#include "player/behaviour/direction_mark.h"
#include "player/session/tour_map_picture.h"

namespace tour::player {

// The map's pixels seen as a QImage; a null image without a map.
QImage map_image(const TourMapPicture& map);

inline QColor qcolor(Rgb c) { return QColor(c.r, c.g, c.b); }

// A dotted black line from the centre along the heading, its gaps in
// `gaps` (none when invalid); then the wedge, ORed into what lies under it
// and outlined with a dotted pen of its own colour.
void paint_direction(QPainter& p, const DirectionMark& mark, QColor wedge, QColor gaps = QColor());

}  // namespace tour::player
