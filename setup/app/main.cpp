// tourinstall: the installer that stands in front of every setup package.
// Without arguments it opens the setup window; with arguments it runs the
// command line (see `tourinstall --help`).
#include "platform/cli.h"
#include "platform/own_file.h"
#include "setup/install_command.h"

#if defined(TOUR_INSTALL_WINDOW)
#include "setup/app/setup_app.h"
#endif

int main(int argc, char** argv) {
    auto args = tour::cli::arguments(argc, argv);
    if (!args.empty())
        return tour::setup::run_install_command(args, tour::platform::own_file());
#if defined(TOUR_INSTALL_WINDOW)
    return tour::setup::run_setup_window(argc, argv, tour::platform::own_file());
#else
    return tour::cli::bad_usage("tourinstall", "this build has no window: give --list or --target");
#endif
}
