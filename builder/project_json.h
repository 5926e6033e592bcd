// The tour project as JSON, for `ql_ktx dump` and for scripts: the
// project-wide values, then the used panorama rows in order, then the
// background sounds. Field names are the model's.
#pragma once
#include <nlohmann/json.hpp>

#include "project/tour_project.h"

namespace tour::builder {

nlohmann::ordered_json project_json(const project::TourProject& project);

}  // namespace tour::builder
