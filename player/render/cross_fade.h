// The cross-fade after a change of panorama: the last frame of the old
// panorama blends into the new view over 37 frames.
#pragma once

#include "player/render/view_buffer.h"

namespace tour::player {

struct CrossFade {
    bool active = false;
    int k = 0;  // weight of the new frame, in 1/255, raised by 7 per frame
};

// Keeps the current frame as the old one and raises the fade flag.
void start_fade(CrossFade& fade, ViewBuffers& buffers);

// Blends the current frame with the old one while the fade runs:
// new = k/255 new + (1 - k/255) old per colour byte, rounded. Returns true
// on the frame that ends the fade (k passed 255).
bool fade_step(CrossFade& fade, ViewBuffers& buffers);

}  // namespace tour::player
