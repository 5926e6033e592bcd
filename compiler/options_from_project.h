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

}  // namespace tour::compiler
