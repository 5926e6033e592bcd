// What the behaviour of the player takes from a loaded tour: the options
// that drive navigation, hot spots and the automatic tour, and each
// panorama's hot spots, object markers and movie points.
#pragma once
#include "package/hot_spot_table.h"
#include "package/object_file.h"
#include "package/tour_options.h"
#include "player/tour_controller.h"

namespace tour::player {

TourSettings tour_settings(const package::TourOptions& o, int panoramaCount, bool plasma);

HotSpotTable hot_spot_table(const package::HotSpotTable& stored);

// Object markers and movie points of one panorama of the object file.
void add_objects(PanoramaContent& content, const package::ObjectFileContent::Panorama& objects);

}  // namespace tour::player
