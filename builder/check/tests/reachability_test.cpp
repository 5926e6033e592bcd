// The walk from the start panorama along hot spots, ways and the map.
#include <gtest/gtest.h>

#include "builder/check/reachability.h"

namespace tour::check {
namespace {

using project::TourProject;

TourProject tour_of(int count) {
    TourProject p;
    for (int n = 1; n <= count; ++n) p.add_panorama(std::to_string(n).append(".jpg"));
    return p;
}

void link(TourProject& p, int from, int slot, int to) {
    auto& spot = p.panorama(from).hotSpots[static_cast<std::size_t>(slot)];
    spot.column = 100 + 60 * slot;
    spot.rowFromBottom = 500;
    spot.target = to;
}

std::vector<bool> flags(std::initializer_list<int> bits) {
    std::vector<bool> out;
    for (int b : bits) out.push_back(b != 0);
    return out;
}

TEST(Reachability, FollowsAChainToItsEnd) {
    TourProject p = tour_of(5);
    link(p, 1, 0, 2);
    link(p, 2, 0, 3);
    link(p, 3, 6, 4);
    link(p, 4, 0, 5);
    EXPECT_EQ(reachable_panoramas(p, 1, false), flags({1, 1, 1, 1, 1}));
    // Entered in the middle, the chain does not lead back.
    EXPECT_EQ(reachable_panoramas(p, 3, false), flags({0, 0, 1, 1, 1}));
}

TEST(Reachability, ACycleEndsTheWalk) {
    TourProject p = tour_of(4);
    link(p, 1, 0, 2);
    link(p, 2, 0, 3);
    link(p, 3, 0, 1);
    EXPECT_EQ(reachable_panoramas(p, 1, false), flags({1, 1, 1, 0}));
}

TEST(Reachability, AnIslandStaysUnreachedUnlessTheMapShowsIt) {
    TourProject p = tour_of(5);
    link(p, 1, 0, 2);
    link(p, 2, 0, 1);
    link(p, 3, 0, 4);  // 3 <-> 4 form an island that leads on to 5
    link(p, 4, 0, 3);
    link(p, 4, 1, 5);
    EXPECT_EQ(reachable_panoramas(p, 1, false), flags({1, 1, 0, 0, 0}));
    p.panorama(3).mapPoint = project::MapPoint::at(5, 5);
    EXPECT_EQ(reachable_panoramas(p, 1, false), flags({1, 1, 0, 0, 0}));
    EXPECT_EQ(reachable_panoramas(p, 1, true), flags({1, 1, 1, 1, 1}));
}

TEST(Reachability, WaysLeadOnAndLinksThatLeadNowhereAreSkipped) {
    TourProject p = tour_of(4);
    link(p, 1, 0, 9);   // beyond the tour
    link(p, 1, 1, -2);  // not a panorama
    p.panorama(1).hotSpots[1].ways[2].target = 3;
    // An empty hot spot's target leads nowhere: the viewer cannot see it.
    p.panorama(1).hotSpots[5].target = 4;
    EXPECT_EQ(reachable_panoramas(p, 1, false), flags({1, 0, 1, 0}));
}

}  // namespace
}  // namespace tour::check
