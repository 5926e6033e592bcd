// The player's start-up without windows: whether the program shows its
// loading window, and everything before the main window that takes time
// (reading the tour, the skin's layout, the view size, the map picture,
// the first panorama).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "player/session/tour_session.h"

namespace tour::player {

// The four-byte word near the start of the program file asks for the
// loading window (any word but LDD = 1).
bool loading_window_wanted(const std::filesystem::path& program);

struct Preparation {
    PackageRead read;    // the rest is set only when the tour was read
    int layout = 0;
    std::string status;  // the status text of the first panorama
};

// Reads the tour at `program` into the session, takes the skin's layout,
// sets the view size for the desktop and loads the start panorama named
// by the command line. `saver`: a screen-saver run, whose view fills the
// screen (or the window it is shown in).
Preparation prepare_tour(TourSession& session, const std::filesystem::path& program,
                         const std::vector<std::string>& args, int desktopWidth, int desktopHeight,
                         bool saver = false);

}  // namespace tour::player
