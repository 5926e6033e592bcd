// The player's command lines, which run without a window:
//   TOUR --help, TOUR --info, TOUR --snapshot OUT.png [options]
// and the settings of the window (--ahead N) wherever they stand.
// Every other command line (none, a panorama number, the screen-saver
// switches) opens the tour's window.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "player/session/decode_ahead.h"

namespace tour::player {

inline constexpr const char* kPlayerProgram = "tourplayer";

// The text of `TOUR --help`.
std::string player_help();

// Settings of the window that may stand anywhere on its command line:
//   --ahead N   decode up to N panoramas ahead (default 2, 0: none)
struct ViewerOptions {
    int ahead = kDefaultPanoramasAhead;
};

// Takes the window's settings out of `args`. An empty string when they are
// well formed, otherwise what is wrong.
std::string take_viewer_options(std::vector<std::string>& args, ViewerOptions& options);

// True when the arguments are for the command line rather than the window:
// help, or anything starting with "--".
bool is_player_command(const std::vector<std::string>& args);

// Runs the command line on the tour at the end of `own_file`; `args` are
// the arguments after the program name. Returns the exit status.
int run_player_command(const std::vector<std::string>& args, const std::filesystem::path& own_file);

}  // namespace tour::player
