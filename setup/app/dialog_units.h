// The setup window is laid out in dialog units of the classic dialog font:
// 4 horizontal units = 7 pixels, 8 vertical units = 15 pixels, so that the
// 400 x 300 unit window holds the 700 x 570 picture (cut at 563 rows).
#pragma once
#include <QRect>
#include <cmath>

namespace tour::setup {

inline int dlu_x(double units) { return static_cast<int>(std::lround(units * 1.75)); }
inline int dlu_y(double units) { return static_cast<int>(std::lround(units * 1.875)); }

inline QRect dlu_rect(int x, int y, int width, int height) {
    return QRect(dlu_x(x), dlu_y(y), dlu_x(x + width) - dlu_x(x), dlu_y(y + height) - dlu_y(y));
}

}  // namespace tour::setup
