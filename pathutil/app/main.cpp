// Dirmend, the project path utility. Without arguments it opens its window;
// with arguments it runs the command line (see `Dirmend --help`).
#include "pathutil/dirmend_command.h"
#include "platform/cli.h"

#if defined(TOUR_DIRMEND_WINDOW)
#include "pathutil/app/dirmend_app.h"
#endif

int main(int argc, char** argv) {
    auto args = tour::cli::arguments(argc, argv);
    if (!args.empty()) return tour::pathutil::run_dirmend_command(args);
#if defined(TOUR_DIRMEND_WINDOW)
    return tour::pathutil::run_dirmend_window(argc, argv);
#else
    return tour::cli::bad_usage("Dirmend", "this build has no window: give a project file");
#endif
}
