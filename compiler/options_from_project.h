// The options record of a compiled tour, filled from the project.
#pragma once
#include <random>
#include <string_view>

#include "package/tour_options.h"
#include "project/tour_project.h"

namespace tour::compiler {

// `title` is the tour title (already defaulted when blank); the reserved
// areas receive bytes from `random`.
package::TourOptions options_from_project(const project::TourProject& project, std::string_view title,
                                 int sound_mode, std::mt19937& random);

// Seconds per panorama of the automatic tour for the interval item 1..8
// (30, 40, 50, 60, 90, 120, 180, kAutoTourOff); any other item is off.
int auto_tour_seconds(int item);

}  // namespace tour::compiler
