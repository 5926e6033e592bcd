/*
 * Chooses the skin layout and the view size for the standard and full-size windows.
 */
#include "player/behaviour/window_layout.h"

#include "assets/skin_layout.h"
#include "platform/tour_limits.h"

namespace tour::player {

int skin_layout(int skinHeight) { return assets::skin_layout_for_height(skinHeight); }

bool layout_fits_desktop(int layout, int desktopWidth, int desktopHeight) {
    return layout == 0 || (desktopWidth >= 1000 && desktopHeight >= 700);
}

ViewSize view_size(int windowMode, int layout, int desktopWidth, int desktopHeight) {
    if (windowMode <= platform::window_mode::kStandard) {
        static constexpr ViewSize kStandard[] = {{495, 375}, {620, 490}, {500, 380}};
        return kStandard[layout >= 0 && layout <= 2 ? layout : 0];
    }
    // Below 1024 pixels across, or with no positive height, the view is 640 x 480.
    if (desktopWidth < 1024 || desktopHeight <= 0) return {640, 480};
    const double a = static_cast<double>(desktopWidth) / desktopHeight;
    if (a <= 1.34) return desktopHeight >= 800 ? ViewSize{1024, 768} : ViewSize{800, 600};
    // A 2048 x 1024 desktop (a = 2) gives 1360 across and 1360 / 2 - 48 = 632 rows.
    const int across = desktopHeight > 800 ? 1360 : 800;
    return {across, static_cast<int>(across / a) - 48};
}

}  // namespace tour::player
