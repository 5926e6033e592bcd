// The map window "Virtual Tour Map": the map at its own size (or fitted),
// one blinking point per panorama with the panorama's name as its tooltip,
// scroll bars, dragging with the mouse, the seven scroll and zoom buttons
// for maps larger than 1024 x 720, and the viewing direction repainted
// every 250 ms. A click on a point goes to that panorama and closes the
// window. It is modal and built anew at each opening.
#pragma once
#include <QDialog>
#include <QFrame>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "player/behaviour/map_view.h"

namespace tour::player {

struct MapWindowPoint {
    MapPosition corner;  // where the panorama's point sits on the map
    std::string name;
};

struct MapWindowSetup {
    QImage map;
    std::vector<MapWindowPoint> points;  // panorama 1 first
    int current = 1;
    bool showDirection = false;
    std::function<float()> heading;     // the view's heading in map degrees
    std::function<Rgb()> wedgeColour;   // the mini map marker's partner colour
    // Goes to panorama p; false when it cannot go now (a change is running).
    std::function<bool(int)> go;
};

class MapCanvas;

class MapWindow : public QDialog {
    Q_OBJECT
public:
    explicit MapWindow(MapWindowSetup setup, QWidget* parent = nullptr);

    MapView& view();
    // The point of panorama p (1-based).
    QFrame& point(int p);
    // The buttons "uright", "up", "uleft", "left", "stop", "right", "down";
    // none for a map of up to 1024 x 720.
    QToolButton* button(const char* name);
    QScrollBar& horizontal() { return *horizontal_; }
    QScrollBar& vertical() { return *vertical_; }

private:
    void point_clicked(int p);
    void update_scroll_bars();

    MapWindowSetup setup_;
    MapCanvas* canvas_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
};

}  // namespace tour::player
