/*
 * Each step adds 5 to the rising level; from 20, the 48th step passes 255, caps it and moves on.
 */
#include "player/behaviour/loading_cells.h"

namespace tour::player {

void LoadingCells::step() {
    ++steps_;
    levels_[rising_] += 5;
    if (levels_[rising_] <= 255) return;
    levels_[rising_] = 255;
    if (++rising_ < static_cast<int>(levels_.size())) return;
    levels_.fill(20);
    rising_ = 0;
}

}  // namespace tour::player
