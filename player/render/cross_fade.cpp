/*
 * Blends each new frame with a saved copy of the last frame of the old panorama until the new
 * frame's weight passes 255. start_fade copies current into previous and resets the weight. Each
 * fade_step builds a lookup table for that weight and applies it to the three colour bytes of
 * every pixel.
 */
#include "player/render/cross_fade.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tour::player {

void start_fade(CrossFade& fade, ViewBuffers& buffers) {
    const std::size_t n = static_cast<std::size_t>(buffers.current.width) * buffers.current.height;
    // previous must hold at least as many pixels as current.
    std::copy_n(buffers.current.pixels.begin(), n, buffers.previous.pixels.begin());
    fade.active = true;
    fade.k = 0;
}

namespace {

// blended[new][old] for one weight k, computed once per frame.
using BlendTable = std::array<std::array<std::uint8_t, 256>, 256>;

void fill_blend_table(BlendTable& table, int k) {
    const double a = k / 255.0;
    for (int n = 0; n < 256; ++n)
        for (int o = 0; o < 256; ++o)
            table[n][o] = static_cast<std::uint8_t>(std::nearbyint(a * n + (1.0 - a) * o));
}

}  // namespace

bool fade_step(CrossFade& fade, ViewBuffers& buffers) {
    if (!fade.active) return false;
    // thread_local keeps one 64 KiB table per thread instead of allocating one per frame.
    static thread_local BlendTable table;
    fill_blend_table(table, fade.k);
    ViewBuffer& now = buffers.current;
    const ViewBuffer& old = buffers.previous;
    const std::size_t n = static_cast<std::size_t>(now.width) * now.height;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t a = now.pixels[i], b = old.pixels[i];
        std::uint32_t out = 0;
        // Only the three low bytes are blended, so the fourth becomes 0.
        for (int shift = 0; shift < 24; shift += 8)
            out |= std::uint32_t{table[(a >> shift) & 255][(b >> shift) & 255]} << shift;
        now.pixels[i] = out;
    }
    fade.k += 7;
    // k runs 0, 7, ..., 252, which gives 37 blended frames, the first showing only the old frame;
    // at 259 the fade ends.
    if (fade.k > 255) {
        fade.k = 0;
        fade.active = false;
        return true;
    }
    return false;
}

}  // namespace tour::player
