/*
 * Keeps the map window's zoom and scroll position from three inputs: the map size, the client size
 * and the current point's middle. Every change to the zoom, the client size or the scroll position
 * ends in clamp, so sx_ and sy_ always lie in 0..scroll_range. origin decides, axis by axis,
 * whether the picture is centred or follows the scroll. point_box and current_centre add that
 * origin to zoomed map coordinates.
 */
#include "player/behaviour/map_view.h"

#include <algorithm>

#include "player/view/rounding.h"

namespace tour::player {

// Either dimension above the threshold is enough; a map of exactly 1024 x 720 gets no buttons.
bool has_scroll_buttons(MapSize map) {
    return map.width > kScrollButtonsAbove.width || map.height > kScrollButtonsAbove.height;
}

MapPosition point_centre(MapPosition corner) { return {corner.x + 6, corner.y + 5}; }

MapView::MapView(MapSize map, MapSize client, MapPosition current)
    : map_(map), client_(client), centre_(point_centre(current)) {
    centre_on_current();
}

// The zoomed sizes are single-precision products, as the zoom itself is.
float MapView::zoomed(int pixels) const { return zoom_ * static_cast<float>(pixels); }

// The result is negative while the zoomed map is smaller than the client. For example, a map 800
// wide at zoom 1 in a 1000-wide client gives -200, which scroll_range raises to 0.
int MapView::max_x() const { return round_even(zoomed(map_.width) - static_cast<float>(client_.width)); }
int MapView::max_y() const { return round_even(zoomed(map_.height) - static_cast<float>(client_.height)); }

MapPosition MapView::scroll_range() const { return {std::max(max_x(), 0), std::max(max_y(), 0)}; }

void MapView::clamp() {
    const MapPosition range = scroll_range();
    sx_ = std::clamp(sx_, 0, range.x);
    sy_ = std::clamp(sy_, 0, range.y);
}

void MapView::centre_on_current() {
    // Puts the point's middle at the window's middle; the clamp then moves it off-centre near the
    // map's edges.
    sx_ = round_even(centre_.x - 0.5 * client_.width);
    sy_ = round_even(centre_.y - 0.5 * client_.height);
    clamp();
}

void MapView::set_client(MapSize client) {
    client_ = client;
    clamp();
}

// Targets out of range, negative ones included, are clamped rather than rejected.
void MapView::scroll_to(MapPosition at) {
    sx_ = at.x;
    sy_ = at.y;
    clamp();
}

void MapView::scroll_by(int dx, int dy) { scroll_to({sx_ + dx, sy_ + dy}); }

void MapView::fit() {
    // A zero or negative map size would divide by zero, so the zoom stays as it was.
    if (map_.width <= 0 || map_.height <= 0) return;
    // A square map fits by height. For example, a 2000 x 1000 map in a 1000 x 800 client gets zoom
    // 0.5 and a 1000 x 500 picture.
    zoom_ = map_.height < map_.width ? static_cast<float>(client_.width) / static_cast<float>(map_.width)
                                     : static_cast<float>(client_.height) / static_cast<float>(map_.height);
    clamp();
}

void MapView::actual_size() {
    zoom_ = 1.0f;
    centre_on_current();
}

MapSize MapView::picture_size() const {
    return {round_even(zoomed(map_.width)), round_even(zoomed(map_.height))};
}

MapPosition MapView::origin() const {
    // Centred by halving with a shift, as the free space is whole pixels.
    const auto free_half = [](float space) { return static_cast<int>(space) >> 1; };
    const float w = zoomed(map_.width), h = zoomed(map_.height);
    const float cw = static_cast<float>(client_.width), ch = static_cast<float>(client_.height);
    // On each axis, a picture that fits is centred: a client 1000 wide and a picture 800 wide give
    // 100. Otherwise the picture is shifted left or up by the scroll position.
    return {cw >= w ? free_half(cw - w) : -sx_, ch >= h ? free_half(ch - h) : -sy_};
}

MapRect MapView::point_box(MapPosition corner) const {
    const MapPosition o = origin();
    // The side scales with the zoom but never drops below kPointMinimum.
    const int side = std::max(kPointMinimum, round_even(zoomed(kPointSize)));
    return {round_even(zoomed(corner.x) + static_cast<float>(o.x)),
            round_even(zoomed(corner.y) + static_cast<float>(o.y)), side, side};
}

MapPosition MapView::current_centre() const {
    const MapPosition o = origin();
    return {round_even(zoomed(centre_.x) + static_cast<float>(o.x)),
            round_even(zoomed(centre_.y) + static_cast<float>(o.y))};
}

Rgb point_colour(bool current, bool blink) {
    if (current) return blink ? kPointBlue : kPointRed;
    return blink ? kPointMagenta : kPointBlue;
}

}  // namespace tour::player
