// The automatic tour: the clock of each panorama's stay, the pauses at
// movie objects and the scripted look at movie points.
#include "player/behaviour/auto_tour.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/file_kinds.h"

namespace tour::player {

namespace {
// A point counts as centred when its view x lies strictly between centre − 15 and centre + 15, for
// example 386 to 414 in a view 800 wide.
constexpr int kCentreReach = 15;       // view columns either side of the centre
constexpr int kObjectPauseSteps = 100; // two seconds between object pauses
constexpr int kZoomSteps = 25;
constexpr int kHoldSteps = 10;
}  // namespace

Command first_direction(int drv) { return drv == 1 ? Command::TurnLeft : Command::TurnRight; }

Command direction_after(Command used, int drv) {
    // Only DRV 0 alternates, with TurnRight giving TurnLeft and anything else giving TurnRight.
    // DRV 1 stays left and other values stay right.
    if (drv == 0) return used == Command::TurnRight ? Command::TurnLeft : Command::TurnRight;
    return first_direction(drv);
}

void AutoTour::start(NavigationState& nav) {
    nav.command = first_direction(settings_.drv);
    // next is derived from the command just set, so with DRV 0 the first move to a new panorama
    // turns the other way.
    state_.next = direction_after(nav.command, settings_.drv);
    state_.clock = 0;
    nav.mode = TourMode::Automatic;
}

void AutoTour::panorama_loaded() {
    // Clearing objectsInCentre makes any movie object already at the centre on arrival count as
    // entered on the first step.
    state_.script = {};
    state_.lastPoint = 0;
    state_.objectsInCentre = 0;
}

TourRequest AutoTour::step(std::int64_t now, const TourScene& scene, NavigationState& nav) {
    // Setting the command to None is how the tour is left: the mode becomes manual and the clock
    // is cleared.
    if (nav.command == Command::None) {
        nav.mode = TourMode::Manual;
        state_.clock = 0;
    }
    if (nav.mode == TourMode::Automatic) {
        // When an object is reached, the rest of the step waits. Movie points and the clock are
        // handled only when object_closed calls finish_step.
        if (const auto slot = object_reached(scene, nav)) return {.openObject = slot};
    }
    return finish_step(now, scene, nav);
}

TourRequest AutoTour::object_closed(std::int64_t now, std::int64_t watched, const TourScene& scene,
                                    NavigationState& nav) {
    // watched moves the stay's start later by the time spent on the object. A clock still at 0 has
    // not started and stays at 0.
    if (state_.clock != 0) state_.clock += watched;
    nav.command = state_.beforeObject;
    state_.objectPauseBlock = kObjectPauseSteps;
    return finish_step(now, scene, nav);
}

TourRequest AutoTour::finish_step(std::int64_t now, const TourScene& scene, NavigationState& nav) {
    if (nav.mode == TourMode::Automatic) {
        if (!state_.script.active()) find_movie_point(scene, nav);
        if (state_.script.active()) run_script(scene, nav);
    }
    if (state_.clock == 0) state_.clock = now;
    // With clock 20 and rot 8, the steps at seconds 20 to 28 end here and the step at 29 moves on.
    // An active script holds the panorama until it finishes.
    if (now - state_.clock <= settings_.rot || state_.script.active()) return {};

    if (nav.mode == TourMode::Manual) {
        // A turn or zoom left running stops by itself after the same time.
        if (is_turn(nav.command) || is_zoom(nav.command)) nav.command = Command::None;
        return {};
    }
    // The move's direction is taken from next before next advances. The script is cleared so that
    // it cannot carry over to the next panorama.
    const Command used = state_.next;
    state_.script = {};
    nav.command = used;
    state_.next = direction_after(used, settings_.drv);
    return {.openObject = std::nullopt, .nextPanorama = true};
}

// An object pauses the tour once as it passes the centre, however slowly
// the view turns past it.
std::optional<int> AutoTour::object_reached(const TourScene& scene, NavigationState& nav) {
    if (state_.objectPauseBlock > 0) {
        --state_.objectPauseBlock;
        return std::nullopt;
    }
    if (settings_.avo == 0) return std::nullopt;
    const ViewGeometry& g = scene.geometry;
    const int centre = g.viewWidth / 2;
    for (int j = 0; j < kObjectCount; ++j) {
        const ObjectMarker& m = scene.content.objects[j];
        if (m.name.empty() || !platform::is_movie_file(m.path)) continue;
        const Square sq = marker_square(m, g.pictureWidth, g.pictureHeight);
        const ViewPoint v = project_to_view(scene.view, g, sq.centre_column(), sq.centre_row());
        // One bit per slot records whether the object was inside the band when last checked. Only
        // a change from outside to inside counts.
        const unsigned bit = 1u << j;
        const bool inside = v.x > centre - kCentreReach && v.x < centre + kCentreReach;
        const bool entered = inside && !(state_.objectsInCentre & bit);
        state_.objectsInCentre = inside ? state_.objectsInCentre | bit : state_.objectsInCentre & ~bit;
        if (!entered) continue;
        state_.beforeObject = nav.command;
        nav.command = Command::Stop;
        return j;
    }
    return std::nullopt;
}

void AutoTour::find_movie_point(const TourScene& scene, const NavigationState& nav) {
    const ViewGeometry& g = scene.geometry;
    const int centre = g.viewWidth / 2;
    for (int j = 0; j < kMoviePointCount; ++j) {
        const MoviePoint& mp = scene.content.moviePoints[j];
        // Unused slots have a y of 0. lastPoint is 1-based, so its initial 0 matches no slot, and
        // it keeps the same point from firing twice in a row.
        if (mp.y == 0 || j + 1 == state_.lastPoint) continue;
        const ViewPoint v = project_to_view(scene.view, g, mp.x, mp.y);
        if (v.x <= centre - kCentreReach || v.x >= centre + kCentreReach) continue;
        MoviePointScript& s = state_.script;
        state_.lastPoint = j + 1;
        s.saved = nav.command;
        s.point = j;
        s.offset = v.y - g.viewHeight / 2;
        s.counter = 0;
        s.state = 1;
        // Turning steps that bring the point to the view's vertical centre:
        // its angle below or above the centre over 0.025 degrees per unit.
        const double f = g.viewWidth / (2.0 * std::tan(scene.view.hfov * std::numbers::pi / 360.0));
        const double degrees = std::atan(std::abs(s.offset) / f) * 180.0 / std::numbers::pi;
        // Example: for width 1000 and hfov 90, f is 500. An offset of −200 rows is atan(0.4) ≈
        // 21.80 degrees, giving 872 steps at spd 1 and 436 at spd 2. An spd below 1 counts as 1.
        s.steps = static_cast<int>(std::lround(degrees / (0.025 * std::max(settings_.spd, 1))));
        return;
    }
}

void AutoTour::run_script(const TourScene& scene, NavigationState& nav) {
    MoviePointScript& s = state_.script;
    const bool zoom = scene.content.moviePoints[s.point].zoom != 0;
    const Command towards = s.offset > 0 ? Command::TurnDown : Command::TurnUp;
    const Command back = s.offset > 0 ? Command::TurnUp : Command::TurnDown;
    switch (s.state) {
        case 1:  // approach
            nav.command = towards;
            // After steps turning steps, the next call stops and goes on to zoom in.
            if (++s.counter > s.steps) {
                s.state = 2;
                s.counter = 0;
                nav.command = Command::Stop;
            }
            return;
        case 2:  // zoom in
            if (zoom && s.counter < kZoomSteps) {
                nav.command = Command::ZoomIn;
                ++s.counter;
                return;
            }
            s.state = 3;
            s.counter = 0;
            [[fallthrough]];
        case 3:  // hold
            nav.command = Command::Stop;
            if (++s.counter >= kHoldSteps) {
                s.state = 4;
                s.counter = 0;
            }
            return;
        case 4:  // zoom out
            if (zoom && s.counter < kZoomSteps) {
                nav.command = Command::ZoomOut;
                ++s.counter;
                return;
            }
            s.state = 5;
            s.counter = 0;
            // Likewise, the return starts at once. With steps 0 the saved command is restored
            // immediately.
            [[fallthrough]];
        case 5:  // return
            if (s.counter < s.steps) {
                nav.command = back;
                ++s.counter;
                return;
            }
            // Ending restores the command from before the script and frees the script for the next
            // point.
            nav.command = s.saved;
            s = {};
            return;
        default:
            s = {};
    }
}

}  // namespace tour::player
