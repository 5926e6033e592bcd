// The automatic tour: the clock of each panorama's stay, the turning
// direction, the pauses at movie objects and the scripted look at movie
// points. It sets the navigation command itself; what else a step needs
// done (open an object, go on to the next panorama) it returns to the
// controller, which owns the windows' side of both.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "player/behaviour/navigation.h"
#include "player/behaviour/object_opening.h"
#include "player/behaviour/panorama_content.h"
#include "player/behaviour/tour_settings.h"
#include "player/view/project_to_view.h"
#include "player/view/view_state.h"

namespace tour::player {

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
    Command beforeObject = Command::None;  // the command an object pause interrupted
};

// What the tour looks at during a step: the view as last drawn, its
// geometry and the current panorama's objects and movie points.
struct TourScene {
    const ViewState& view;
    const ViewGeometry& geometry;
    const PanoramaContent& content;
};

// What a step asks of the controller.
struct TourRequest {
    // A movie object reached the centre: the tour holds (command Stop)
    // until object_closed() is called.
    std::optional<int> openObject;
    // The stay is over: the next panorama, with the new turning command set.
    bool nextPanorama = false;
};

class AutoTour {
public:
    explicit AutoTour(const TourSettings& settings) : settings_(settings) {}

    // Starts the tour: automatic mode and the first turning direction.
    void start(NavigationState& nav);
    // A new panorama: no script runs and no point or object counts as seen.
    void panorama_loaded();
    // Every change of panorama and the chooser of ways start the stay again.
    void restart_clock() { state_.clock = 0; }

    // One 20 ms step at whole second `now` (the clock counts from 1). In
    // manual mode it only ends a turn or zoom left running for a whole stay.
    TourRequest step(std::int64_t now, const TourScene& scene, NavigationState& nav);
    // The object that step() asked for was closed after `watched` seconds
    // (they do not count against the stay); finishes the interrupted step.
    TourRequest object_closed(std::int64_t now, std::int64_t watched, const TourScene& scene,
                              NavigationState& nav);

    const AutoTourState& state() const { return state_; }

private:
    std::optional<int> object_reached(const TourScene& scene, NavigationState& nav);
    void find_movie_point(const TourScene& scene, const NavigationState& nav);
    void run_script(const TourScene& scene, NavigationState& nav);
    TourRequest finish_step(std::int64_t now, const TourScene& scene, NavigationState& nav);

    TourSettings settings_;
    AutoTourState state_;
};

// The first turning direction of an automatic tour and the one after `used`,
// by the option DRV (0 alternate, 1 always left, otherwise always right).
Command first_direction(int drv);
Command direction_after(Command used, int drv);

}  // namespace tour::player
