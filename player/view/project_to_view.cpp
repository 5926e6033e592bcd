#include "player/view/project_to_view.h"

#include <cmath>
#include <numbers>

namespace tour::player {

ViewPoint project_to_view(const ViewState& view, const ViewGeometry& g, double column,
                          double rowFromBottom) {
    if (g.pictureWidth <= 0 || g.pictureHeight <= 0 || g.viewWidth <= 0 || g.viewHeight <= 0)
        return {kBehindViewer, 0};
    // The renderer's tables: R = W / (2 pi) picture pixels per radian in both
    // directions, column W/2 straight ahead, row H/2 on the horizon.
    const double r = g.pictureWidth / (2.0 * std::numbers::pi);
    const double lon = (column - (g.pictureWidth >> 1)) / r;
    const double lat = (rowFromBottom - (g.pictureHeight >> 1)) / r;
    const double d[3] = {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};

    // The view rotation is M = Yaw x Pitch; its inverse is its transpose.
    const double deg = std::numbers::pi / 180.0;
    const double cy = std::cos(view.drawnYaw * deg), sy = std::sin(view.drawnYaw * deg);
    const double cp = std::cos(view.drawnPitch * deg), sp = std::sin(view.drawnPitch * deg);
    const double m[3][3] = {{cy, sy * sp, sy * cp}, {0.0, cp, -sp}, {-sy, cy * sp, cy * cp}};
    const double a = m[0][0] * d[0] + m[1][0] * d[1] + m[2][0] * d[2];
    const double b = m[0][1] * d[0] + m[1][1] * d[1] + m[2][1] * d[2];
    const double c = m[0][2] * d[0] + m[1][2] * d[1] + m[2][2] * d[2];
    if (c <= 0.0) return {kBehindViewer, 0};

    // The renderer gives view column i the offset i + 1 - (viewW - 1) / 2 and
    // bottom-up view row j the offset j + 1 - viewH / 2, in units of one view
    // pixel, 2 tan(hfov / 2) / viewW at unit distance.
    const double f = g.viewWidth / (2.0 * std::tan(view.hfov * deg / 2.0));
    const double i = f * a / c + ((g.viewWidth - 1) >> 1) - 1;
    const double j = f * b / c + (g.viewHeight >> 1) - 1;
    const double top = g.viewHeight - 1 - j;
    // Keep far-off points representable; they are off the view either way.
    const auto clamp = [](double v) { return std::fmax(-1e6, std::fmin(1e6, v)); };
    return {static_cast<int>(std::nearbyint(clamp(i))), static_cast<int>(std::nearbyint(clamp(top)))};
}

ViewPoint project_top_down(const ViewState& view, const ViewGeometry& g, double column,
                           double rowFromTop) {
    return project_to_view(view, g, column, g.pictureHeight - 1 - rowFromTop);
}

}  // namespace tour::player
