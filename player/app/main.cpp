// tourplayer: the player that every compiled tour carries in front of its
// own data. It reads the tour appended to its own file: the command lines
// run without a window, anything else opens the tour's window.
#include "platform/cli.h"
#include "platform/own_file.h"
#include "player/session/player_commands.h"
#ifdef TOUR_PLAYER_WINDOW
#include "player/app/viewer_app.h"
#endif

int main(int argc, char** argv) {
    auto args = tour::cli::arguments(argc, argv);
    tour::player::ViewerOptions options;
    if (auto problem = tour::player::take_viewer_options(args, options); !problem.empty())
        return tour::cli::bad_usage(tour::player::kPlayerProgram, problem);
    if (tour::player::is_player_command(args))
        return tour::player::run_player_command(args, tour::platform::own_file());
#ifdef TOUR_PLAYER_WINDOW
    return tour::player::run_viewer(argc, argv, args, options);
#else
    return tour::cli::fail(tour::player::kPlayerProgram, "this build has no viewer window");
#endif
}
