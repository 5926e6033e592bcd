/*
 * Draws the mini map: the map image scaled into the letterbox's picture rectangle, background
 * bands around it, and a child QFrame as the marker. set_point stores the panorama's map point and
 * re-places the marker; resizeEvent drops the cached pixmap and re-places the marker too. animate,
 * called once per frame, steps the MarkerPulse, repaints the wedge and recolours the marker.
 */
#include "player/app/mini_map_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "player/app/map_painting.h"

namespace tour::player {

namespace {
constexpr int kMiniLine = 32;
constexpr int kMiniWedge = 45;
}  // namespace

MiniMapPanel::MiniMapPanel(const TourMapPicture& map, bool showDirection, QWidget* parent)
    : QWidget(parent), map_(map_image(map)), showDirection_(showDirection), marker_(new QFrame(this)) {
    setObjectName("miniMap");
    setAttribute(Qt::WA_OpaquePaintEvent);
    marker_->setObjectName("marker200");
    marker_->setFrameStyle(QFrame::Box | QFrame::Plain);
    marker_->setLineWidth(1);
    marker_->setAutoFillBackground(true);
    // Clicks on the marker pass through to the panel, so they also emit clicked.
    marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker_->resize(kMiniMarkerSize, kMiniMarkerSize);
    marker_->hide();
    colour_marker();
}

void MiniMapPanel::set_point(MapPosition point) {
    point_ = point;
    place_marker();
    update();
}

void MiniMapPanel::place_marker() {
    // mini_map_marker gives no position for a point off the map; the marker then hides and
    // paintEvent skips the wedge.
    markerAt_ = mini_map_marker({map_.width(), map_.height()}, panel(), point_);
    marker_->setVisible(markerAt_.has_value());
    if (markerAt_) marker_->move(markerAt_->x, markerAt_->y);
}

void MiniMapPanel::colour_marker() {
    QPalette palette = marker_->palette();
    palette.setColor(QPalette::Window, qcolor(pulse_.marker()));
    palette.setColor(QPalette::WindowText, Qt::black);
    marker_->setPalette(palette);
}

void MiniMapPanel::animate(float heading) {
    // While the marker is hidden the pulse does not step, so its colours stay where they stopped.
    if (!markerAt_) return;
    pulse_.step();
    heading_ = heading;
    // The synchronous repaint draws the wedge with the pulse's new colour and the new heading; the
    // marker is recoloured after it.
    if (showDirection_) repaint();
    colour_marker();
}

void MiniMapPanel::resizeEvent(QResizeEvent*) {
    scaled_ = QPixmap();
    place_marker();
}

void MiniMapPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), qcolor(kMiniMapBackground));
    if (map_.isNull()) return;
    const Letterbox box = letterbox({map_.width(), map_.height()}, panel());
    const QRect picture(box.picture.x, box.picture.y, box.picture.width, box.picture.height);
    if (scaled_.size() != picture.size())
        scaled_ = QPixmap::fromImage(map_.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.drawPixmap(picture.topLeft(), scaled_);
    for (const MapRect& band : box.bands)
        p.fillRect(QRect(band.x, band.y, band.width, band.height), qcolor(kMapWindowBackground));
    if (showDirection_ && markerAt_) {
        // The wedge starts at the middle of the marker's square.
        const MapPosition centre{markerAt_->x + kMiniMarkerSize / 2, markerAt_->y + kMiniMarkerSize / 2};
        paint_direction(p, direction_mark(centre, heading_, kMiniLine, kMiniWedge), qcolor(pulse_.wedge()));
    }
}

void MiniMapPanel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Q_EMIT clicked();
}

}  // namespace tour::player
