/*
 * Checks LoadingCells. step() raises five levels one at a time from 20 in steps of 5 and resets
 * them all once the fifth passes 255, and it moves a picture index through 0 to 3, changing it
 * every second step.
 */
#include "player/behaviour/loading_cells.h"

#include <gtest/gtest.h>

namespace tour::player {
namespace {

TEST(LoadingCells, LevelsRiseOneAfterAnotherAndStartAgain) {
    LoadingCells cells;
    // 20 + 5 x 47 = 255 is not past 255; the 48th step passes it.
    for (int k = 0; k < 47; ++k) cells.step();
    EXPECT_EQ(cells.level(0), 255);
    EXPECT_EQ(cells.level(1), 20);
    cells.step();
    EXPECT_EQ(cells.level(0), 255);
    cells.step();
    EXPECT_EQ(cells.level(1), 25);
    // Level k passes 255 at step 48 x (k + 1). After 49 steps, these 190 more reach step 239, one
    // short of the fifth level's 240.
    for (int k = 0; k < 4 * 48 - 2; ++k) cells.step();
    EXPECT_EQ(cells.level(4), 255);
    EXPECT_EQ(cells.level(3), 255);
    cells.step();  // L5 passes 255: all back to 20
    for (int k = 0; k < 5; ++k) EXPECT_EQ(cells.level(k), 20) << k;
}

TEST(LoadingCells, PictureChangesEverySecondStep) {
    LoadingCells cells;
    const int expected[] = {0, 1, 1, 2, 2, 3, 3, 0, 0};
    for (int want : expected) {
        cells.step();
        EXPECT_EQ(cells.picture(), want);
    }
}

}  // namespace
}  // namespace tour::player
