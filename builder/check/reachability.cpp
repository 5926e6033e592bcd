/*
 * Flood-fills over the hot-spot and way links from the start panorama. When the map is shown,
 * every panorama placed on it is also a starting point. A stack of pending panoramas is worked off
 * until it is empty.
 */
#include "builder/check/reachability.h"

namespace tour::check {

namespace {

// The panoramas that the hot spots and ways of one panorama lead to.
std::vector<int> links_of(const project::PanoramaItem& item) {
    std::vector<int> out;
    for (const auto& spot : item.hotSpots) {
        // An unplaced hot spot adds neither its target nor its ways.
        if (spot.empty()) continue;
        out.push_back(spot.target);
        for (const auto& way : spot.ways)
            if (!way.empty()) out.push_back(way.target);
    }
    return out;
}

}  // namespace

std::vector<bool> reachable_panoramas(const project::TourProject& project, int start, bool map_shown) {
    const int count = project.panoramaCount();
    std::vector<bool> reached(static_cast<std::size_t>(count), false);
    std::vector<int> pending;
    auto reach = [&](int n) {
        // Numbers outside 1..count, including target 0, are dropped. Each panorama is pushed at
        // most once, so the loop ends.
        if (n < 1 || n > count || reached[static_cast<std::size_t>(n - 1)]) return;
        reached[static_cast<std::size_t>(n - 1)] = true;
        pending.push_back(n);
    };
    reach(start);
    if (map_shown)
        for (int n = 1; n <= count; ++n)
            if (project.panorama(n).mapPoint.placed()) reach(n);
    while (!pending.empty()) {
        const int n = pending.back();
        pending.pop_back();
        for (int target : links_of(project.panorama(n))) reach(target);
    }
    return reached;
}

}  // namespace tour::check
