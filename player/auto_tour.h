// State of the automatic tour: the clock of the current panorama's stay,
// the next turning direction, and the scripted pause at movie points.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "player/navigation.h"

namespace tour::player {

inline constexpr int kMoviePointCount = 10;

// A point where the automatic tour pauses: picture column x, row y counted
// from the bottom (0 = unused), and whether the tour zooms in on it.
struct MoviePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t zoom = 0;
};

// The movie-point script: 1 approach, 2 zoom in, 3 hold, 4 zoom out,
// 5 return; 0 when no script runs.
struct MoviePointScript {
    int state = 0;
    int counter = 0;
    int steps = 0;           // turning steps of the approach and the return
    int offset = 0;          // view rows from the centre down to the point
    int point = -1;          // slot of the running point
    Command saved = Command::None;
    bool active() const { return state != 0; }
};

struct AutoTourState {
    std::int64_t clock = 0;  // whole second at which the stay began; 0 = not started
    Command next = Command::TurnRight;
    MoviePointScript script;
    int lastPoint = 0;       // 1-based slot of the point that triggered last
    int objectPauseBlock = 0;  // steps until the next object pause may happen
    unsigned objectsInCentre = 0;  // movie objects within the centre columns
};

// The first turning direction of an automatic tour and the one after `used`,
// by the option DRV (0 alternate, 1 always left, otherwise always right).
Command first_direction(int drv);
Command direction_after(Command used, int drv);

// True for object files that the automatic tour opens as movies.
bool is_movie_object(const std::string_view path);

}  // namespace tour::player
