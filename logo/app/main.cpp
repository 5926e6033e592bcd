// logoconv, the logo converter. Without arguments it opens its window
// through LOGOCONV, as other programs may; with arguments it runs the
// command line (see `logoconv --help`).
#include "logo/logoconv_command.h"
#include "platform/cli.h"

#if defined(TOUR_LOGO_WINDOW)
#include "logo/exports.h"
#endif

int main(int argc, char** argv) {
    auto args = tour::cli::arguments(argc, argv);
    if (!args.empty()) return tour::logo::run_logoconv_command(args);
#if defined(TOUR_LOGO_WINDOW)
    return LOGOCONV(0, LOGOCONV_RUN);
#else
    return tour::cli::bad_usage("logoconv", "this build has no window: give a logo and an output file");
#endif
}
