// The rules of decoding ahead: priorities, eviction order and the budget.
#include "player/session/ahead_plan.h"

#include <gtest/gtest.h>

namespace tour::player {
namespace {

using List = std::vector<int>;
constexpr std::size_t kPicture = 100;

// Every picture takes 100 bytes but panorama 9, which does not decode.
std::size_t bytes(int p) { return p == 9 ? 0 : kPicture; }

AheadState state(List expected, List cached, std::size_t pictures) {
    AheadState s;
    s.expected = std::move(expected);
    for (int p : cached) s.cached.push_back({p, kPicture});
    s.budget = pictures * kPicture;
    return s;
}

TEST(AheadPlan, TakesTheMostLikelyPanoramaNotCachedNorFailed) {
    struct Case { List expected, cached; List failed; int next; };
    const Case cases[] = {
        {{5, 3, 7}, {}, {}, 5},
        {{5, 3, 7}, {5}, {}, 3},
        {{5, 3, 7}, {}, {5}, 3},
        {{9, 3}, {}, {}, 3},          // a picture that will not decode is passed over
        {{5, 3}, {5, 3}, {}, 0},      // all there
        {{}, {1, 2}, {}, 0},
    };
    for (const Case& c : cases) {
        AheadState s = state(c.expected, c.cached, 4);
        s.failed.insert(c.failed.begin(), c.failed.end());
        EXPECT_EQ(choose_next(s, bytes).panorama, c.next) << ::testing::PrintToString(c.expected);
    }
}

TEST(AheadPlan, PicturesNoLongerExpectedGiveWayOldestFirstThenTheLeastLikely) {
    const AheadState s = state({5, 3, 7}, {2, 7, 4, 3}, 4);
    EXPECT_EQ(eviction_order(s), (List{2, 4, 7, 3}));
}

TEST(AheadPlan, TheBudgetHoldsOnlyWhatIsLikelierThanTheOnesItDrops) {
    struct Case { List expected, cached; std::size_t elsewhere; int next; List evict; };
    const Case cases[] = {
        {{5, 3, 7}, {3, 7}, 0, 5, {7}},          // the least likely gives way
        {{5, 3}, {1, 3}, 0, 5, {1}},             // one no longer expected goes first
        {{3, 7, 5}, {3, 7}, 0, 0, {}},           // nothing likelier fits: wait
        {{5, 3}, {}, kPicture, 5, {}},           // a decode elsewhere counts
        {{3, 5}, {3}, kPicture, 0, {}},          // ... and leaves no room beside the likelier 3
        {{5}, {1, 2}, 0, 5, {1}},
    };
    for (const Case& c : cases) {
        AheadState s = state(c.expected, c.cached, 2);
        s.elsewhere = c.elsewhere;
        const AheadChoice choice = choose_next(s, bytes);
        EXPECT_EQ(choice.panorama, c.next) << ::testing::PrintToString(c.expected);
        EXPECT_EQ(choice.evict, c.evict) << ::testing::PrintToString(c.expected);
    }
}

TEST(AheadPlan, AJumpsOwnDecodeMakesRoomInEvictionOrder) {
    const AheadState s = state({}, {4, 6}, 2);
    EXPECT_EQ(room_for(s, kPicture), (List{4}));
    EXPECT_EQ(room_for(s, 3 * kPicture), (List{4, 6}));  // more than the budget: everything goes
    EXPECT_EQ(room_for(state({}, {4}, 2), kPicture), (List{}));
}

}  // namespace
}  // namespace tour::player
