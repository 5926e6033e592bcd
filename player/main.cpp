// tourplayer: the player that every compiled tour carries in front of its
// own data. It reads the tour appended to its own file.
#include <iostream>

#include "platform/cli.h"

namespace {

constexpr const char* kProgram = "tourplayer";

void print_help() {
    std::cout <<
        "Usage: TOUR [N]\n"
        "       TOUR --help\n"
        "\n"
        "The player of a compiled virtual tour. A tour program is this player\n"
        "followed by the tour's data; it reads the tour from its own file.\n"
        "\n"
        "  N        open panorama N first (clamped to the tour's panoramas)\n"
        "  --help   show this help\n"
        "\n"
        "Exit status: 0 success, 1 error, 2 bad usage.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = tour::cli::arguments(argc, argv);
    if (tour::cli::wants_help(args)) {
        print_help();
        return tour::cli::kOk;
    }
    if (!args.empty() && args.front().starts_with("--"))
        return tour::cli::bad_usage(kProgram, "unknown option '" + args.front() + "'");
    return tour::cli::fail(kProgram, "this build has no viewer window");
}
