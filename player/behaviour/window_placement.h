// Where the player's own windows (help, about, author) open: over their
// owner, and wholly on the owner's screen. The skinned player window has
// no caption and may hang over a screen's edge; a window placed by the
// owner's position alone could then open off a smaller screen.
#pragma once

namespace tour::player {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// A window of `width` x `height` (with its frame) centred over `owner`,
// then moved the least needed to lie inside `available` (the usable area
// of the owner's screen). A window larger than the area keeps its top
// left corner in it.
ScreenRect place_owned_window(int width, int height, ScreenRect owner, ScreenRect available);

}  // namespace tour::player
