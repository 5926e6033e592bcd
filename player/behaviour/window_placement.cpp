#include "player/behaviour/window_placement.h"

#include <algorithm>

namespace tour::player {

ScreenRect keep_on_screen(ScreenRect window, ScreenRect available) {
    const auto keep = [](int at, int size, int start, int room) {
        return std::max(start, std::min(at, start + room - size));
    };
    return {keep(window.x, window.width, available.x, available.width),
            keep(window.y, window.height, available.y, available.height), window.width, window.height};
}

ScreenRect place_owned_window(int width, int height, ScreenRect owner, ScreenRect available) {
    return keep_on_screen(
        {owner.x + (owner.width - width) / 2, owner.y + (owner.height - height) / 2, width, height}, available);
}

}  // namespace tour::player
