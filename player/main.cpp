// tourplayer: the player that every compiled tour carries in front of its
// own data. It reads the tour appended to its own file.
#include <charconv>
#include <cmath>
#include <iostream>

#include "platform/cli.h"
#include "platform/own_file.h"
#include "assets/assets.h"
#include "player/hot_spots.h"
#include "player/panorama_decoder.h"
#include "player/png_writer.h"
#include "player/snapshot.h"
#include "player/tour_content.h"
#include "player/tour_info.h"
#include "player/tour_session.h"
#ifdef TOUR_PLAYER_WINDOW
#include "player/viewer_app.h"
#endif

namespace {

// Prefix for every message handed to the cli helpers' fail and bad_usage.
constexpr const char* kProgram = "tourplayer";

void print_help() {
    std::cout <<
        "Usage: TOUR [N]\n"
        "       TOUR --info\n"
        "       TOUR --snapshot OUT.png [--panorama N] [--yaw Y] [--pitch P] [--hfov F]\n"
        "                               [--quality 0|1|2] [--size WxH] [--arrows]\n"
        "       TOUR --help\n"
        "\n"
        "The player of a compiled virtual tour. A tour program is this player\n"
        "followed by the tour's data; it reads the tour from its own file.\n"
        "\n"
        "  N        open panorama N first (clamped to the tour's panoramas)\n"
        "  --info   print the tour's options, panoramas, hot spots, sounds and\n"
        "           objects as JSON\n"
        "  --snapshot OUT.png\n"
        "           render one view of the tour, without a window, as a PNG picture:\n"
        "           panorama N (default: the first), looking at yaw Y and pitch P in\n"
        "           degrees (default: the panorama's start view) with a horizontal\n"
        "           field of view of F degrees (default: the tour's zoom, fitted to\n"
        "           the picture), in quality 0 Draft, 1 Mixed or 2 High (default: the\n"
        "           tour's), W x H pixels (default 1024x768). Pitch and field of view\n"
        "           are kept within the limits the player keeps them in. --arrows\n"
        "           paints the hot-spot arrows into the panorama as the player does.\n"
        "  --help   show this help\n"
        "\n"
        "Exit status: 0 success, 1 error, 2 bad usage.\n";
}

// The tour-wide data of this program's own tour, or a message.
int read_own_tour(tour::player::TourSession& session) {
    // ReadPackage fills the session from this program's own file and leaves the reason in error
    // when it returns false.
    std::string error;
    if (tour::player::ReadPackage(session, tour::platform::own_file(), error)) return tour::cli::kOk;
    // The external-file error gets its own caption and message, and every other reason is wrapped
    // in a generic one; both return the error status, not the bad-usage status.
    if (error == tour::player::kExternalFileError)
        return tour::cli::fail(kProgram, std::string(tour::player::kExternalFileCaption) +
                                             ": External file error #002 (GetFileParam): the "
                                             "external panorama file is missing or invalid");
    return tour::cli::fail(kProgram, "this program carries no usable tour (" + error + ")");
}

int run_info(const std::vector<std::string>& args) {
    // Only "--info" itself is allowed, so any further argument is bad usage.
    if (args.size() != 1) return tour::cli::bad_usage(kProgram, "--info takes no arguments");
    tour::player::TourSession session;
    // A failed read has already printed its message, so its status is passed straight on.
    if (int rc = read_own_tour(session); rc != tour::cli::kOk) return rc;
    std::cout << tour::player::tour_info_json(session.package);
    return tour::cli::kOk;
}

bool parse_float(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars must consume the whole text: "12.5" passes, while "12.5deg", " 12", "+12" and ""
    // fail; isfinite also rejects "inf" and "nan", which from_chars accepts.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool parse_int(const std::string& text, std::int32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be an integer; values beyond int32 report result_out_of_range and fail.
    return ec == std::errc() && ptr == end;
}

bool parse_size(const std::string& text, std::int32_t& w, std::int32_t& h) {
    const auto x = text.find('x');
    // Splits at the first 'x': "1024x768" gives 1024 and 768, while "1024", "x768" and
    // "1024x768x2" fail because a side is empty or has text left over.
    return x != std::string::npos && parse_int(text.substr(0, x), w) && parse_int(text.substr(x + 1), h);
}

// Reads the options after "--snapshot OUT.png"; an empty string when they
// are well formed, otherwise what is wrong.
// Paints the hot-spot arrows of the loaded panorama in their coloured phase.
void stamp_hot_spot_arrows(tour::player::TourSession& s) {
    using namespace tour::player;
    std::vector<Mask> arrows;
    // Loads the masks arrow0 to arrow20, 21 in all, from the built-in assets on every call.
    for (int n = 0; n <= 20; ++n) arrows.push_back(mask_from_bmp(tour::assets::find("arrow" + std::to_string(n))));
    // The arrows are stamped into the loaded panorama's own pixels, so every view drawn from it
    // afterwards shows them.
    const PictureRef picture{s.view.source.pixels.data(), s.view.source.width, s.view.source.height};
    stamp_arrows(picture, hot_spot_table(s.panorama.hotSpots), s.tour.count, arrows,
                 arrow_body_colour(s.package.options().VAC), 1);
}

std::string parse_snapshot(const std::vector<std::string>& args, tour::player::SnapshotRequest& r) {
    // Options start at index 2, after "--snapshot" and the output file, and advance in name-value
    // pairs; a repeated option overwrites the earlier value.
    for (std::size_t i = 2; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (name == "--arrows") {
            r.beforeDraw = stamp_hot_spot_arrows;
            // Example: in "--snapshot a.png --arrows --yaw 30", i is 2 at --arrows, drops to 1,
            // and the loop's += 2 lands on --yaw at 3.
            --i;  // a switch without a value
            continue;
        }
        // A valued option given as the last argument has no value.
        if (i + 1 >= args.size()) return name + " needs a value";
        const std::string& value = args[i + 1];
        float f = 0;
        std::int32_t n = 0;
        if (name == "--panorama") {
            // Only a lower bound of 1 is checked here.
            if (!parse_int(value, n) || n < 1) return "--panorama takes a panorama number from 1";
            r.panorama = n;
        } else if (name == "--yaw" || name == "--pitch" || name == "--hfov") {
            if (!parse_float(value, f)) return name + " takes a number of degrees";
            (name == "--yaw" ? r.yaw : name == "--pitch" ? r.pitch : r.hfov) = f;
        } else if (name == "--quality") {
            if (!parse_int(value, n) || n < 0 || n > 2) return "--quality takes 0, 1 or 2";
            r.quality = n;
        } else if (name == "--size") {
            // Both sides must be at least 1, so "0x768" and "-5x5" are rejected.
            if (!parse_size(value, r.width, r.height) || r.width < 1 || r.height < 1)
                return "--size takes WIDTHxHEIGHT, for example 1024x768";
        } else {
            return "unknown snapshot option '" + name + "'";
        }
    }
    return {};
}

int run_snapshot(const std::vector<std::string>& args) {
    // A missing name, or a second argument starting with "--", counts as a missing file name, so
    // an output name beginning with "--" cannot be used.
    if (args.size() < 2 || args[1].starts_with("--"))
        return tour::cli::bad_usage(kProgram, "--snapshot needs the name of the PNG file to write");
    tour::player::SnapshotRequest request;
    // Options are checked before the tour is read, so bad usage returns status 2 without reading
    // the package.
    if (auto problem = parse_snapshot(args, request); !problem.empty())
        return tour::cli::bad_usage(kProgram, problem);
    tour::player::TourSession session;
    // Unlike run_info, this session gets the panorama decoder, set before the package is read.
    session.decode = tour::player::decode_panorama;
    if (int rc = read_own_tour(session); rc != tour::cli::kOk) return rc;
    // render_snapshot leaves the picture in session.view.buffers.current, which write_png then
    // encodes.
    if (auto error = tour::player::render_snapshot(session, request); !error.empty())
        return tour::cli::fail(kProgram, error);
    if (auto error = tour::player::write_png(args[1], session.view.buffers.current); !error.empty())
        return tour::cli::fail(kProgram, error);
    return tour::cli::kOk;
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = tour::cli::arguments(argc, argv);
    // Help is checked before every mode.
    if (tour::cli::wants_help(args)) {
        print_help();
        return tour::cli::kOk;
    }
    // --info and --snapshot are recognised only as the first argument.
    if (!args.empty() && args.front() == "--info") return run_info(args);
    if (!args.empty() && args.front() == "--snapshot") return run_snapshot(args);
    // Any other leading "--" is an unknown option; any other first argument, such as a panorama
    // number, or no argument at all, goes on to the viewer.
    if (!args.empty() && args.front().starts_with("--"))
        return tour::cli::bad_usage(kProgram, "unknown option '" + args.front() + "'");
#ifdef TOUR_PLAYER_WINDOW
    return tour::player::run_viewer(argc, argv, args);
#else
    // In this build only help, --info and --snapshot can succeed.
    return tour::cli::fail(kProgram, "this build has no viewer window");
#endif
}
