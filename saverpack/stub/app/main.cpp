// The screen saver installer stub: the program at the head of every setup
// program that saverpack writes. Without arguments it installs the screen
// saver behind it with message boxes; see `--help` for its command line.
#include "platform/cli.h"
#include "platform/own_file.h"
#include "saverpack/stub/stub_command.h"

#if defined(TOUR_STUB_WINDOW)
#include "saverpack/stub/app/stub_window.h"
#endif

int main(int argc, char** argv) {
    auto args = tour::cli::arguments(argc, argv);
    if (!args.empty()) return tour::saverpack::run_stub_command(args, tour::platform::own_file());
#if defined(TOUR_STUB_WINDOW)
    return tour::saverpack::run_stub_window(argc, argv, tour::platform::own_file());
#else
    return tour::cli::bad_usage("setup", "this build has no window: give --target DIR");
#endif
}
