// Where things sit on the builder's 840 x 420 panorama preview and on the
// hot spot editor's strip, and how a click there becomes a yaw or a pixel
// of the panorama picture.
#pragma once
#include "project/tour_project.h"

namespace tour::builder {

inline constexpr int kPreviewWidth = 840;
inline constexpr int kPreviewHeight = 420;

// Rounds to the nearest integer, halves to even.
int round_half_even(double value);

// The yaw of column x of a picture `width` pixels wide that shows the whole
// panorama: round(360 * x / width - 180), so -180 at the left edge, 0 in
// the middle and 180 at the right edge.
int yaw_of_column(int x, int width);

// A click on the preview as a pixel of a `width` x `height` picture:
// column = x * width / 840, row = y * height / 420 (whole pixels).
project::PlacedPoint preview_to_image(int x, int y, int width, int height);

// The top-left corner of a hot spot's arrow marker on the preview: the
// spot scaled to the preview, then 7 pixels left and 6 up.
struct PreviewPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PreviewPoint&, const PreviewPoint&) = default;
};
PreviewPoint hot_spot_marker(const project::HotSpot& spot, int width, int height);

}  // namespace tour::builder
