// tourplayer: the player that every compiled tour carries in front of its
// own data. It reads the tour appended to its own file.
#include <iostream>

#include "platform/cli.h"
#include "platform/own_file.h"
#include "player/tour_info.h"
#include "player/tour_session.h"
#ifdef TOUR_PLAYER_WINDOW
#include "player/viewer_app.h"
#endif

namespace {

constexpr const char* kProgram = "tourplayer";

void print_help() {
    std::cout <<
        "Usage: TOUR [N]\n"
        "       TOUR --info\n"
        "       TOUR --help\n"
        "\n"
        "The player of a compiled virtual tour. A tour program is this player\n"
        "followed by the tour's data; it reads the tour from its own file.\n"
        "\n"
        "  N        open panorama N first (clamped to the tour's panoramas)\n"
        "  --info   print the tour's options, panoramas, hot spots, sounds and\n"
        "           objects as JSON\n"
        "  --help   show this help\n"
        "\n"
        "Exit status: 0 success, 1 error, 2 bad usage.\n";
}

// The tour-wide data of this program's own tour, or a message.
int read_own_tour(tour::player::TourSession& session) {
    std::string error;
    if (tour::player::ReadPackage(session, tour::platform::own_file(), error)) return tour::cli::kOk;
    if (error == tour::player::kExternalFileError)
        return tour::cli::fail(kProgram, std::string(tour::player::kExternalFileCaption) +
                                             ": External file error #002 (GetFileParam): the "
                                             "external panorama file is missing or invalid");
    return tour::cli::fail(kProgram, "this program carries no usable tour (" + error + ")");
}

int run_info(const std::vector<std::string>& args) {
    if (args.size() != 1) return tour::cli::bad_usage(kProgram, "--info takes no arguments");
    tour::player::TourSession session;
    if (int rc = read_own_tour(session); rc != tour::cli::kOk) return rc;
    std::cout << tour::player::tour_info_json(session.package);
    return tour::cli::kOk;
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = tour::cli::arguments(argc, argv);
    if (tour::cli::wants_help(args)) {
        print_help();
        return tour::cli::kOk;
    }
    if (!args.empty() && args.front() == "--info") return run_info(args);
    if (!args.empty() && args.front().starts_with("--"))
        return tour::cli::bad_usage(kProgram, "unknown option '" + args.front() + "'");
#ifdef TOUR_PLAYER_WINDOW
    return tour::player::run_viewer(argc, argv, args);
#else
    return tour::cli::fail(kProgram, "this build has no viewer window");
#endif
}
