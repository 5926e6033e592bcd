/*
 * Renders the panorama by sharing its rows among up to eight threads through one atomic row
 * counter, each pixel averaging a grid of rays cast through the Scene callback. yaw_of and
 * pitch_of measure the angles of a point from the eye, and pixel_of inverts the same column and
 * row layout that render_equirect uses, so an object placed in the scene can be found in the
 * image.
 */
#include "sample/equirect.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tour::sample {

art::Image render_equirect(int width, const Scene& scene, Vec eye, int samples) {
    const int height = width / 2;
    art::Image img(width, height);
    std::atomic<int> next_row{0};
    const auto work = [&] {
        // Each thread claims the next row by post-incrementing the shared counter, so every row is
        // rendered once, and a thread stops when the counter passes the last row.
        for (int y = next_row++; y < height; y = next_row++) {
            for (int x = 0; x < width; ++x) {
                art::Rgb sum;
                for (int j = 0; j < samples; ++j)
                    for (int i = 0; i < samples; ++i) {
                        // Sub-sample (i, j) sits at the centre of its cell: with samples 2 the
                        // offsets are 0.25 and 0.75 of a pixel.
                        const float u = (x + (i + 0.5f) / samples) / width;
                        const float v = (y + (j + 0.5f) / samples) / height;
                        const Vec d = direction(360 * u - 180, 90 - 180 * v);
                        sum = sum + scene(eye, d);
                    }
                img.at(x, y) = sum * (1.0f / float(samples * samples));
            }
        }
    };
    // hardware_concurrency may report 0, so the max keeps one worker; the calling thread is one of
    // the n, so only n - 1 threads are started.
    const unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned k = 1; k < n; ++k) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    return img;
}

float yaw_of(Vec eye, Vec point) {
    const Vec d = point - eye;
    // With atan2(x, z) a point along +z has yaw 0 and one along +x has yaw 90.
    return std::atan2(d.x, d.z) * 180 / kPi;
}

float pitch_of(Vec eye, Vec point) {
    const Vec d = point - eye;
    return std::atan2(d.y, std::hypot(d.x, d.z)) * 180 / kPi;
}

PixelPos pixel_of(int width, Vec eye, Vec point) {
    const int height = width / 2;
    const float x = (yaw_of(eye, point) + 180) / 360 * width;
    const float y = (90 - pitch_of(eye, point)) / 180 * height;
    // Yaw 180 gives x = width, so both coordinates are clamped into the image.
    return {std::clamp(int(std::lround(x)), 0, width - 1), std::clamp(int(std::lround(y)), 0, height - 1)};
}

}  // namespace tour::sample
