// The automatic tour: the clock of each panorama's stay, the pauses at
// movie objects and the scripted look at movie points.
#include "player/auto_tour.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "player/tour_controller.h"

namespace tour::player {

namespace {
// A point counts as centred when its view x lies strictly within centre ± 15. In a view 800 wide,
// that is x from 386 to 414.
constexpr int kCentreReach = 15;       // view columns either side of the centre
constexpr int kObjectPauseSteps = 100; // two seconds between object pauses
constexpr int kZoomSteps = 25;
constexpr int kHoldSteps = 10;
}  // namespace

Command first_direction(int drv) { return drv == 1 ? Command::TurnLeft : Command::TurnRight; }

Command direction_after(Command used, int drv) {
    // DRV 0 alternates: after TurnRight comes TurnLeft, and after anything else TurnRight. Other
    // DRV values repeat the first direction.
    if (drv == 0) return used == Command::TurnRight ? Command::TurnLeft : Command::TurnRight;
    return first_direction(drv);
}

bool is_movie_object(std::string_view path) {
    static constexpr std::array<std::string_view, 9> kEndings{
        ".mpg", ".avi", ".mov", ".mp4", ".mts", ".mkv", ".wmv", ".flv", ".f4v"};
    if (path.size() < 4) return false;
    std::string end(path.substr(path.size() - 4));
    // Casting to unsigned char keeps tolower defined for every byte. For example, "CLIP.MP4"
    // yields ".mp4" and matches.
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::find(kEndings.begin(), kEndings.end(), end) != kEndings.end();
}

std::int64_t TourController::seconds() const {
    return static_cast<std::int64_t>(std::floor(clock_()));
}

void TourController::auto_tour_step() {
    // A None command ends the automatic tour: the mode becomes manual and the stay's clock
    // restarts.
    if (nav_.command == Command::None) {
        nav_.mode = TourMode::Manual;
        tour_.clock = 0;
    }
    if (nav_.mode == TourMode::Automatic) {
        object_pause();
        if (!tour_.script.active()) find_movie_point();
        if (tour_.script.active()) run_script();
    }
    const std::int64_t now = seconds();
    if (tour_.clock == 0) tour_.clock = now;
    // With clock 10 and rot 5, the steps at seconds 10 to 15 return here and the first step at 16
    // moves on. A running script keeps the panorama however long it takes.
    if (now - tour_.clock <= settings_.rot || tour_.script.active()) return;

    if (nav_.mode == TourMode::Manual) {
        // A turn or zoom left running stops by itself after the same time.
        if (is_turn(nav_.command) || is_zoom(nav_.command)) nav_.command = Command::None;
        return;
    }
    // next is read before it is overwritten. The script is cleared so that a look begun here does
    // not continue after the jump.
    const Command used = tour_.next;
    tour_.script = {};
    nav_.command = used;
    tour_.next = direction_after(used, settings_.drv);
    // Panoramas count from 1 and wrap around: with 5 of them, 3 goes to 4 and 5 goes to 1.
    jump(panorama_ % settings_.panoramaCount + 1, 0);
}

void TourController::object_pause() {
    // A blocked step skips the band check entirely, so objectsInCentre keeps its old bits.
    if (tour_.objectPauseBlock > 0) {
        --tour_.objectPauseBlock;
        return;
    }
    if (settings_.avo == 0) return;
    const int centre = geometry_.viewWidth / 2;
    for (int j = 0; j < kObjectCount; ++j) {
        const ObjectMarker& m = content_.objects[j];
        if (m.name.empty() || !is_movie_object(m.path)) continue;
        const Square sq = marker_square(m, geometry_.pictureWidth, geometry_.pictureHeight);
        const ViewPoint v = project_to_view(view_, geometry_, sq.centre_column(), sq.centre_row());
        const unsigned bit = 1u << j;
        const bool inside = v.x > centre - kCentreReach && v.x < centre + kCentreReach;
        // Bit j records whether object j was inside the band on its last check. Leaving the band
        // clears the bit, so a later pass may pause again.
        const bool entered = inside && !(tour_.objectsInCentre & bit);
        tour_.objectsInCentre = inside ? tour_.objectsInCentre | bit : tour_.objectsInCentre & ~bit;
        // An object pauses the tour once as it passes the centre, however
        // slowly the view turns past it.
        if (!entered) continue;
        const Command saved = nav_.command;
        nav_.command = Command::Stop;
        // open_object is timed in whole seconds around the call. An unstarted clock of 0 is left
        // alone.
        const std::int64_t before = seconds();
        host_.open_object(j);
        // Time spent watching does not count against the panorama's stay.
        if (tour_.clock != 0) tour_.clock += seconds() - before;
        nav_.command = saved;
        tour_.objectPauseBlock = kObjectPauseSteps;
        // At most one object opens per step.
        return;
    }
}

void TourController::find_movie_point() {
    const int centre = geometry_.viewWidth / 2;
    for (int j = 0; j < kMoviePointCount; ++j) {
        const MoviePoint& mp = content_.moviePoints[j];
        // A y of 0 marks an unused slot. The last triggered point is skipped so it cannot start
        // again straight after its own script ends.
        if (mp.y == 0 || j + 1 == tour_.lastPoint) continue;
        const ViewPoint v = project_to_view(view_, geometry_, mp.x, mp.y);
        if (v.x <= centre - kCentreReach || v.x >= centre + kCentreReach) continue;
        MoviePointScript& s = tour_.script;
        tour_.lastPoint = j + 1;
        s.saved = nav_.command;
        s.point = j;
        s.offset = v.y - geometry_.viewHeight / 2;
        s.counter = 0;
        s.state = 1;
        // Turning steps that bring the point to the view's vertical centre:
        // its angle below or above the centre over 0.025 degrees per unit.
        const double f = geometry_.viewWidth / (2.0 * std::tan(view_.hfov * std::numbers::pi / 360.0));
        const double degrees = std::atan(std::abs(s.offset) / f) * 180.0 / std::numbers::pi;
        // Example: width 800 and hfov 90 give f = 400. An offset of 100 is atan(0.25) ≈ 14.04
        // degrees, so spd 1 gives 561 steps and spd 2 gives 281. The max keeps an spd of 0 from
        // dividing by zero.
        s.steps = static_cast<int>(std::lround(degrees / (0.025 * std::max(settings_.spd, 1))));
        return;
    }
}

void TourController::run_script() {
    MoviePointScript& s = tour_.script;
    const bool zoom = content_.moviePoints[s.point].zoom != 0;
    const Command towards = s.offset > 0 ? Command::TurnDown : Command::TurnUp;
    const Command back = s.offset > 0 ? Command::TurnUp : Command::TurnDown;
    switch (s.state) {
        case 1:  // approach
            nav_.command = towards;
            // The turn runs while counter is 1 to steps. The next step sets Stop and moves on to
            // zoom in.
            if (++s.counter > s.steps) {
                s.state = 2;
                s.counter = 0;
                nav_.command = Command::Stop;
            }
            return;
        case 2:  // zoom in
            if (zoom && s.counter < kZoomSteps) {
                nav_.command = Command::ZoomIn;
                ++s.counter;
                return;
            }
            s.state = 3;
            s.counter = 0;
            // Without zoom, the hold starts in this same call.
            [[fallthrough]];
        case 3:  // hold
            nav_.command = Command::Stop;
            if (++s.counter >= kHoldSteps) {
                s.state = 4;
                s.counter = 0;
            }
            return;
        case 4:  // zoom out
            if (zoom && s.counter < kZoomSteps) {
                nav_.command = Command::ZoomOut;
                ++s.counter;
                return;
            }
            s.state = 5;
            s.counter = 0;
            [[fallthrough]];
        case 5:  // return
            if (s.counter < s.steps) {
                nav_.command = back;
                ++s.counter;
                return;
            }
            // The command from before the script comes back. Clearing the script lets
            // find_movie_point start another one on the next step.
            nav_.command = s.saved;
            s = {};
            return;
        default:
            s = {};
    }
}

}  // namespace tour::player
