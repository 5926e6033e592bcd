// The tour options that drive the player's behaviour (navigation, hot
// spots, the automatic tour), as the session reads them from the tour.
#pragma once
#include "platform/tour_limits.h"

namespace tour::player {

struct TourSettings {
    int panoramaCount = 1;
    int spd = 3;      // turning speed
    int rot = platform::kAutoTourOff;  // seconds per panorama of the automatic tour
    int drv = 0;      // automatic tour direction rule
    int avo = 0;      // movie objects open during the automatic tour
    int dar = 0;      // 1 = the view stays still after a jump
    int vac = 0;      // arrow colour
    bool showHotSpots = true;
    bool plasma = false;  // a left double-click activates
};

}  // namespace tour::player
