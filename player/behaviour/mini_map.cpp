#include "player/behaviour/mini_map.h"

#include <algorithm>

#include "player/view/rounding.h"

namespace tour::player {

namespace {

// The picture's offset across the panel: the half of what it leaves free.
int wide_top(MapSize map, MapSize panel) {
    const double aspect = static_cast<double>(map.width) / map.height;
    return round_even((panel.height - panel.width / aspect) / 2);
}

int tall_left(MapSize map, MapSize panel) {
    const double aspect = static_cast<double>(map.width) / map.height;
    return round_even((panel.width - aspect * panel.height) / 2);
}

bool is_wide(MapSize map) { return map.height < map.width; }

int component(int c) { return std::clamp(c, 0, 255); }

}  // namespace

Letterbox letterbox(MapSize map, MapSize panel) {
    Letterbox box;
    if (map.width <= 0 || map.height <= 0) return box;
    const double aspect = static_cast<double>(map.width) / map.height;
    if (is_wide(map)) {
        const int top = wide_top(map, panel);
        const int height = round_even(panel.width / aspect);
        box.picture = {0, top, panel.width, height};
        box.bands[0] = {0, 0, panel.width, top};
        box.bands[1] = {0, top + height, panel.width, panel.height - top - height};
    } else {
        const int left = tall_left(map, panel);
        const int width = round_even(aspect * panel.height);
        box.picture = {left, 0, width, panel.height};
        box.bands[0] = {0, 0, left, panel.height};
        box.bands[1] = {left + width, 0, panel.width - left - width, panel.height};
    }
    return box;
}

std::optional<MapPosition> mini_map_marker(MapSize map, MapSize panel, MapPosition point) {
    if (map.width <= 0 || map.height <= 0) return std::nullopt;
    MapPosition at;
    if (is_wide(map)) {
        const double scale = static_cast<double>(panel.width) / map.width;
        at.x = round_even(scale * point.x);
        at.y = round_even(scale * point.y + wide_top(map, panel));
    } else {
        const double scale = static_cast<double>(panel.height) / map.height;
        at.x = round_even(scale * point.x + tall_left(map, panel));
        at.y = round_even(scale * point.y);
    }
    if (!on_map(at)) return std::nullopt;
    // The marker's middle sits on the point, away from the panel's edge.
    if (at.x > 3) at.x -= 2;
    if (at.y > 3) at.y -= 2;
    return at;
}

void MarkerPulse::step() {
    const int by = back_ ? -32 : 32;
    c1_ -= by;
    c2_ += by;
    if (c1_ < 0 || c1_ > 255) back_ = !back_;
}

// At the turning step c1 lies just outside 0..255; the colour stays at the
// end it reached instead of wrapping round to the other one.
Rgb MarkerPulse::marker() const { return {component(c1_), 0, component(c2_)}; }
Rgb MarkerPulse::wedge() const { return {component(c2_), 0, component(c1_)}; }

}  // namespace tour::player
