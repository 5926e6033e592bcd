// The size of the player's window and view: the skin's layout, chosen by
// the skin picture's height, and the view size of each window kind.
#pragma once

namespace tour::player {

// 526 gives layout 0, 650 layout 1, 625 layout 2; any other height layout
// 0. (The skins are 800, 950 and 935 pixels wide: their widths tell the
// two large layouts from each other no better than chance.)
int skin_layout(int skinHeight);

// Layouts 1 and 2 need a desktop of at least 1000 x 700 pixels.
bool layout_fits_desktop(int layout, int desktopWidth, int desktopHeight);

struct ViewSize {
    int width = 400;
    int height = 300;
    friend bool operator==(const ViewSize&, const ViewSize&) = default;
};

// Standard size (window mode 1): 495 x 375, 620 x 490 or 500 x 380 by
// layout. Full size (mode 2): 640 x 480 below 1024 pixels of desktop
// width; otherwise by the desktop's aspect a = width / height: up to 1.34,
// 1024 x 768 from 800 rows up and 800 x 600 below; wider, 1360 pixels
// across (800 up to 800 rows) and int(across / a) - 48 rows.
ViewSize view_size(int windowMode, int layout, int desktopWidth, int desktopHeight);

inline constexpr const char* kResolutionWarning =
    "Please set screen resolution 1024x768 or better, and restart the viewer !\r\n"
    "The viewer required, screen resolution 1024x768 pixels.";

}  // namespace tour::player
