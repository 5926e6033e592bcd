// The map window's view of the map: the zoom, the scroll position and
// where the picture and each panorama's point land in the window.
//
// At zoom 1 the map shows at its own size; "fit" shows it whole, "actual
// size" returns to zoom 1 centred on the current panorama's point. While
// the zoomed map is narrower than the window it is centred across, else
// it moves with the scroll position; the same holds down the window.
#pragma once
#include "player/behaviour/map_geometry.h"

namespace tour::player {

// Maps larger than this get the seven scroll buttons.
inline constexpr MapSize kScrollButtonsAbove{1024, 720};
bool has_scroll_buttons(MapSize map);

// A point is a 10 x 10 box at its map position, never smaller than 3 x 3
// when zoomed out; its middle lies 6 right and 5 down of its corner.
inline constexpr int kPointSize = platform::kMapPointSize;
inline constexpr int kPointMinimum = 3;
MapPosition point_centre(MapPosition corner);

// The scroll step of a scroll bar's arrows and pages, and of the buttons.
inline constexpr int kLineStep = 1;
inline constexpr int kPageStep = 10;
inline constexpr int kButtonStep = 10;

class MapView {
public:
    // Zoom 1, centred on `current`, the corner of the current panorama's
    // point (which need not be on the map).
    MapView(MapSize map, MapSize client, MapPosition current);

    float zoom() const { return zoom_; }
    MapPosition scroll() const { return {sx_, sy_}; }
    // The largest scroll position across and down (0 when the map fits).
    MapPosition scroll_range() const;

    // A new window size keeps the zoom and scroll position, clamped.
    void set_client(MapSize client);
    void scroll_to(MapPosition at);
    void scroll_by(int dx, int dy);
    // "uleft": the whole map in the window (by its width when it is wider
    // than high, else by its height).
    void fit();
    // "uright": zoom 1, centred on the current point.
    void actual_size();

    // Where the zoomed picture's top-left corner lands in the window.
    MapPosition origin() const;
    MapSize picture_size() const;
    // The box of the point whose corner is at `corner` on the map.
    MapRect point_box(MapPosition corner) const;
    // The middle of the current point in the window (where the direction
    // wedge starts).
    MapPosition current_centre() const;

private:
    void centre_on_current();
    void clamp();
    // The raw scroll maximum, negative while the map is smaller than the window.
    int max_x() const;
    int max_y() const;
    float zoomed(int pixels) const;

    MapSize map_;
    MapSize client_;
    MapPosition centre_;  // the current point's middle, in map pixels
    float zoom_ = 1.0f;
    int sx_ = 0;
    int sy_ = 0;
};

// The map window's points blink at each repaint: the others magenta and
// blue in turn, the current one blue and red.
Rgb point_colour(bool current, bool blink);

}  // namespace tour::player
