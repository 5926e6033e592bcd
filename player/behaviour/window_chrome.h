// Where every control of the player's window sits: the three skins'
// windows and the full-size window, drawn from the panels of the skin
// layouts (the skin pictures are drawn around the same panels), and the
// texts of the status block. No window library: the window places its
// widgets from these rectangles, and the tests check them directly.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "assets/skin_layout.h"
#include "player/behaviour/window_layout.h"

namespace tour::player {

using ChromeRect = assets::Rect;

// Places without a control identifier of their own, and the two status
// texts shown on the title strip ("  Panorama: ..." and "Tour: ...").
namespace chrome_part {
inline constexpr int kView = 1, kMiniMap = 2, kStatusValues = 3, kPanoramaStatus = 1802,
                     kTourStatus = 1803;
}

struct ChromePlace {
    int id = 0;  // a control_id, or a chrome_part
    ChromeRect rect;
};

// One arrangement of the window: its size and every place in it.
struct WindowChrome {
    int width = 0, height = 0;
    std::vector<ChromePlace> places;

    // The rectangle of `id`; an empty rectangle when the window has none.
    ChromeRect rect(int id) const;
};

// The window of skin layout 0, 1 or 2 (other numbers: layout 0).
WindowChrome skin_chrome(int layout);

// Full size: a view of `view` pixels with the same controls around it,
// centred in a screen area of `screenWidth` x `screenHeight` (the window
// grows when the area is too small to hold them).
WindowChrome full_size_chrome(ViewSize view, int screenWidth, int screenHeight);

// Whether the point (window pixels) lies inside the window region of the
// layout: the rounded rectangle or the ellipse.
bool inside_window_region(int layout, double x, double y);

// The status block: the four captions, and the window's size text.
inline constexpr std::array<std::string_view, 4> kStatusLines = {"  Window:", "  Quality:", "  Tour mode:",
                                                                 "  Zoom:"};
// " 490x370", " 620x490" or " 500x400" in the skin's window (the skins'
// own texts); in full size the view's size, as " 1024x768".
std::string window_size_text(int layout, bool fullSize, ViewSize view);

}  // namespace tour::player
