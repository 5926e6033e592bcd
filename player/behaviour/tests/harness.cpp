/*
 * Provides the tests' frame step at a fixed 400 x 300 view and their arrow mask.
 */
#include "player/behaviour/tests/harness.h"
#include "player/view/frame_step.h"

namespace tour::player::testing {

void advance_frame(ViewState& v) {
    static HalfVerticalFov halfV;
    step_view(v, halfV, 400, 300);
}

Mask test_arrow() {
    Mask m{};
    for (int j = 4; j < 48; ++j)
        for (int i = 10; i < 42; ++i)
            m[j * kMaskSize + i] = (j == 4 || j == 47 || i == 10 || i == 41) ? 1 : 2;
    return m;
}

}  // namespace tour::player::testing
