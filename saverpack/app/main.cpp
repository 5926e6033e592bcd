// saverpack, the screen saver setup converter. Without arguments it opens
// its window; with arguments it runs the command line (see
// `saverpack --help`). It carries the installer stub that every setup
// program it writes starts with.
#include <clocale>

#include "platform/cli.h"
#include "saverpack/saverpack_command.h"
#include "saverpack_stub.h"

#if defined(TOUR_SAVERPACK_WINDOW)
#include "saverpack/app/saverpack_app.h"
#endif

int main(int argc, char** argv) {
    std::setlocale(LC_TIME, "");  // dates and times as the user writes them
    const auto stub = saverpack_stub::find("QLP");
    auto args = tour::cli::arguments(argc, argv);
    if (!args.empty()) return tour::saverpack::run_saverpack_command(args, stub);
#if defined(TOUR_SAVERPACK_WINDOW)
    return tour::saverpack::run_saverpack_window(argc, argv, stub);
#else
    return tour::cli::bad_usage("saverpack", "this build has no window: give --search or --make");
#endif
}
