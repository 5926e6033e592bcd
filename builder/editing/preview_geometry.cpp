/*
 * Holds the preview's coordinate conversions. Every integer scaling uses a 64-bit product, so
 * large pictures cannot overflow the multiplication, and each division truncates toward zero.
 */
#include "builder/editing/preview_geometry.h"

#include <cmath>
#include <cstdint>

namespace tour::builder {

int round_half_even(double value) {
    // nearbyint rounds in the default mode: to nearest, ties to even.
    return static_cast<int>(std::nearbyint(value));
}

int yaw_of_column(int x, int width) {
    if (width <= 0) return 0;
    // For example, x = 423 gives 181.29 - 180 = 1.29, which rounds to 1, while x = 421 gives 0.43,
    // which rounds to 0.
    return round_half_even(360.0 * x / width - 180.0);
}

project::PlacedPoint preview_to_image(int x, int y, int width, int height) {
    return {static_cast<std::int32_t>(std::int64_t{x} * width / kPreviewWidth),
            static_cast<std::int32_t>(std::int64_t{y} * height / kPreviewHeight)};
}

PreviewPoint hot_spot_marker(const project::HotSpot& spot, int width, int height) {
    // A zero-sized picture would divide by zero, so it gives the origin instead.
    if (width <= 0 || height <= 0) return {};
    const std::int64_t row = std::int64_t{height} - spot.rowFromBottom;
    return {static_cast<int>(std::int64_t{spot.column} * kPreviewWidth / width) - 7,
            static_cast<int>(row * kPreviewHeight / height) - 6};
}

}  // namespace tour::builder
