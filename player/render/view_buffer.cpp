/*
 * Applies a checked view size to the current and previous buffers together, or leaves both
 * unchanged.
 */
#include "player/render/view_buffer.h"

namespace tour::player {

bool set_view_size(ViewBuffers& buffers, std::int32_t width, std::int32_t height) {
    // The 64-bit product cannot overflow, unlike width * height in 32 bits.
    if (width < 1 || height < 1 || std::int64_t{width} * height > kMaxViewPixels) return false;
    for (ViewBuffer* b : {&buffers.current, &buffers.previous}) {
        b->width = width;
        b->height = height;
    }
    return true;
}

}  // namespace tour::player
