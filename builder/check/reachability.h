// Which panoramas a viewer can reach from the start panorama: along the
// hot spots, their additional ways and, when the tour shows a map, by a
// click on any panorama placed on the map.
#pragma once
#include <vector>

#include "project/tour_project.h"

namespace tour::check {

// One flag per panorama of the tour (index n - 1 for panorama n). Links to
// numbers outside the tour are left out; a hot spot counts when it is placed.
std::vector<bool> reachable_panoramas(const project::TourProject& project, int start, bool map_shown);

}  // namespace tour::check
