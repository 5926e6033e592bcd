// The mini map: a borderless panel of the player window showing the whole
// map letterboxed, with the pulsing marker (control 200) on the current
// panorama's point and, when the tour shows directions, the wedge of the
// viewing direction. A left click asks for the map window.
#pragma once
#include <QFrame>
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "player/behaviour/mini_map.h"
#include "player/session/tour_map_picture.h"

namespace tour::player {

class MiniMapPanel : public QWidget {
    Q_OBJECT
public:
    MiniMapPanel(const TourMapPicture& map, bool showDirection, QWidget* parent = nullptr);

    // The panorama changed: the marker moves to its map point (hides when
    // the point is not on the map).
    void set_point(MapPosition point);
    // One frame: the marker's colour steps on and the wedge follows the
    // view's heading (map degrees).
    void animate(float heading);

    const QFrame& marker() const { return *marker_; }
    Rgb wedge_colour() const { return pulse_.wedge(); }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    MapSize panel() const { return {width(), height()}; }
    void place_marker();
    void colour_marker();

    QImage map_;
    QPixmap scaled_;  // the picture at its letterboxed size, made once per panel size
    bool showDirection_;
    QFrame* marker_;
    MarkerPulse pulse_;
    MapPosition point_{-1000, 0};
    std::optional<MapPosition> markerAt_;
    float heading_ = 0.0f;
};

}  // namespace tour::player
