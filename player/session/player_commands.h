// The player's command lines, which run without a window:
//   TOUR --help, TOUR --info, TOUR --snapshot OUT.png [options]
// Every other command line (none, a panorama number, the screen-saver
// switches) opens the tour's window.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tour::player {

inline constexpr const char* kPlayerProgram = "tourplayer";

// The text of `TOUR --help`.
std::string player_help();

// True when the arguments are for the command line rather than the window:
// help, or anything starting with "--".
bool is_player_command(const std::vector<std::string>& args);

// Runs the command line on the tour at the end of `own_file`; `args` are
// the arguments after the program name. Returns the exit status.
int run_player_command(const std::vector<std::string>& args, const std::filesystem::path& own_file);

}  // namespace tour::player
