// What the behaviour of the player takes from a loaded tour: the options
// that drive navigation, hot spots and the automatic tour, and each
// panorama's hot spots, object markers and movie points.
#pragma once
#include "package/hot_spot_table.h"
#include "package/object_file.h"
#include "package/tour_options.h"
#include "player/behaviour/object_opening.h"
#include "player/behaviour/panorama_content.h"
#include "player/behaviour/tour_settings.h"
#include "player/session/tour_session.h"

namespace tour::player {

TourSettings tour_settings(const package::TourOptions& o, int panoramaCount, bool plasma);
// The same for the tour a session has read.
TourSettings tour_settings(const TourSession& session);

HotSpotTable hot_spot_table(const package::HotSpotTable& stored);

// Object markers and movie points of one panorama of the object file.
void add_objects(PanoramaContent& content, const package::ObjectFileContent::Panorama& objects);

// An object slot of the object file as the player opens it.
ObjectSlot object_slot(const package::ObjectSlotRecord& record);

// The panorama the session loaded last, as the controller takes it. The
// decoded picture belongs to the session; the arrows are painted into it
// and vanish with it at the next load.
PanoramaContent panorama_content(TourSession& session);

}  // namespace tour::player
