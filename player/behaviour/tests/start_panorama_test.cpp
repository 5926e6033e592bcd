/*
 * Checks start_panorama: the first argument's leading digits pick the panorama, clamped to one
 * through count. No digits, zero, a minus sign or an empty tour give 1, and overlong numbers give
 * the count.
 */
#include "player/behaviour/start_panorama.h"

#include <gtest/gtest.h>

namespace tour::player {
namespace {

TEST(StartPanorama, CommandLineNumberClampedToTour) {
    struct Case { std::vector<std::string> args; int count; int expected; };
    const Case cases[] = {
        {{}, 5, 1},
        {{"0"}, 5, 1},
        {{"3"}, 5, 3},
        {{"9"}, 5, 5},
        {{"99999999999999999999"}, 5, 5},
        {{"2abc"}, 5, 2},
        {{"abc"}, 5, 1},
        {{"-4"}, 5, 1},
        {{"3"}, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(start_panorama(c.args, c.count), c.expected)
            << (c.args.empty() ? "(none)" : c.args.front()) << " of " << c.count;
}

}  // namespace
}  // namespace tour::player
