// Renders an equirectangular panorama (width = 2 x height) of a scene by
// casting one ray per sample: column c looks at yaw 360 * (c + 0.5) / W - 180
// (yaw 0, north, is the middle column; yaw grows to the right), row r at
// pitch 90 - 180 * (r + 0.5) / H (the top row looks up).
#pragma once
#include <functional>

#include "assets/art/image.h"
#include "sample/vec.h"

namespace tour::sample {

using Scene = std::function<art::Rgb(Vec origin, Vec dir)>;

// `samples` x `samples` rays a pixel, averaged; rows are shared among threads.
art::Image render_equirect(int width, const Scene& scene, Vec eye, int samples = 2);

// The panorama pixel (column, row from the top) that looks at `point` from `eye`.
struct PixelPos {
    int x = 0, y = 0;
};
PixelPos pixel_of(int width, Vec eye, Vec point);

// Yaw and pitch (degrees) of a point seen from the eye.
float yaw_of(Vec eye, Vec point);
float pitch_of(Vec eye, Vec point);

}  // namespace tour::sample
