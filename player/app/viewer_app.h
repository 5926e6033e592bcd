// The tour window's start-up: everything the player does from process
// start until its main window runs, in this order: arrow pictures, the
// single-instance lock (empty command line only), the screen-saver
// switches, the title program, the loading window while the tour is read
// and the first panorama prepared, the skin's layout and the resolution
// check, and the main window with the start panorama.
#pragma once
#include <string>
#include <vector>

#include "player/session/player_commands.h"

namespace tour::player {

// The text that names the single-instance lock.
inline constexpr const char* kInstanceName = "QL inc. KTX comby viewer 0FSAD0075";

// Runs the player's window; returns the exit code. `args` are the
// arguments without the window's settings, which come in `options`.
int run_viewer(int argc, char** argv, const std::vector<std::string>& args, const ViewerOptions& options);

}  // namespace tour::player
