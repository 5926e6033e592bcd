#include "player/behaviour/window_placement.h"

#include <algorithm>

namespace tour::player {

namespace {

// The start of a span of `size` centred on [ownerStart, ownerStart +
// ownerSize), pulled inside [areaStart, areaStart + areaSize).
int place_span(int size, int ownerStart, int ownerSize, int areaStart, int areaSize) {
    const int centred = ownerStart + (ownerSize - size) / 2;
    return std::max(areaStart, std::min(centred, areaStart + areaSize - size));
}

}  // namespace

ScreenRect place_owned_window(int width, int height, ScreenRect owner, ScreenRect available) {
    return {place_span(width, owner.x, owner.width, available.x, available.width),
            place_span(height, owner.y, owner.height, available.y, available.height), width, height};
}

}  // namespace tour::player
