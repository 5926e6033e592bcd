/*
 * Resizes a 32-bit picture to a square in two separable passes. taps_for precomputes, for each
 * output position, a run of source indices and normalised Catmull-Rom weights, stretched by the
 * reduction ratio when shrinking. Every source row is resampled across into a float buffer of
 * source.height*size*3 values; that buffer is then resampled down into bytes, with alpha set to
 * 0xFF. Source indices beyond the edges are clamped to the edge pixel.
 */
#include "logo/logo_scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "logo/bicubic.h"

namespace tour::logo {

namespace {

// The taps of one output position: the first source index and the weights.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> taps_for(int from, int to) {
    // For example, from 2000 to 1000 gives scale 2, and the kernel is twice as wide.
    const double scale = double(from) / to;
    const double widen = std::max(1.0, scale);  // the kernel spans the reduction
    std::vector<Taps> all(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        // Maps the output pixel's centre to source coordinates; with scale 2, i 0 gives 0.5.
        const double centre = (i + 0.5) * scale - 0.5;
        // The taps cover 2*widen on each side of the centre; for example, centre 0.5 with widen 2
        // gives first -3 and last 4, so 8 taps.
        const int first = static_cast<int>(std::floor(centre - 2 * widen)) + 1;
        const int last = static_cast<int>(std::floor(centre + 2 * widen));
        Taps& t = all[static_cast<std::size_t>(i)];
        t.first = first;
        double sum = 0;
        for (int k = first; k <= last; ++k) {
            // Dividing by widen stretches the kernel over the reduction, so each output pixel
            // averages the source pixels it covers.
            const double w = catmull_rom((k - centre) / widen);
            t.weights.push_back(static_cast<float>(w));
            sum += w;
        }
        // Normalising makes the weights sum to 1, so a flat colour comes out unchanged even when
        // the kernel is cut or stretched.
        for (auto& w : t.weights) w = static_cast<float>(w / sum);
    }
    return all;
}

// The result is rounded and then clamped, because the negative lobes can overshoot 0..255.
std::uint8_t byte_of(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

imaging::PixelImage scale_picture(const imaging::PixelImage& source, std::int32_t size) {
    imaging::PixelImage out;
    // An empty or non-32-bit source, or a failed allocation, returns an empty picture; the output
    // is stored top row first.
    if (source.empty() || source.bits_per_pixel != 32 || !out.allocate(size, size, 32, false)) return out;
    const auto across = taps_for(source.width, size), down = taps_for(source.height, size);
    // Across every source row into floats, then down into bytes.
    std::vector<float> rows(static_cast<std::size_t>(source.height) * size * 3);
    for (int y = 0; y < source.height; ++y) {
        const auto* in = source.row(y);
        for (int x = 0; x < size; ++x) {
            float b = 0, g = 0, r = 0;
            const Taps& t = across[static_cast<std::size_t>(x)];
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                // Clamping repeats the edge pixel for taps that fall off the row.
                const int sx = std::clamp(t.first + static_cast<int>(k), 0, source.width - 1);
                const std::uint8_t* p = in + 4 * sx;
                b += t.weights[k] * p[0];
                g += t.weights[k] * p[1];
                r += t.weights[k] * p[2];
            }
            float* o = &rows[(static_cast<std::size_t>(y) * size + x) * 3];
            // Only blue, green and red are kept; the source's alpha byte is not used.
            o[0] = b, o[1] = g, o[2] = r;
        }
    }
    for (int y = 0; y < size; ++y) {
        auto* o = out.row(y);
        const Taps& t = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < size; ++x) {
            float c[3] = {0, 0, 0};
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                // The same edge clamp applies to rows above the top and below the bottom.
                const int sy = std::clamp(t.first + static_cast<int>(k), 0, source.height - 1);
                const float* p = &rows[(static_cast<std::size_t>(sy) * size + x) * 3];
                for (int i = 0; i < 3; ++i) c[i] += t.weights[k] * p[i];
            }
            o[4 * x] = byte_of(c[0]);
            o[4 * x + 1] = byte_of(c[1]);
            o[4 * x + 2] = byte_of(c[2]);
            // Every output pixel is made opaque.
            o[4 * x + 3] = 0xFF;
        }
    }
    return out;
}

}  // namespace tour::logo
