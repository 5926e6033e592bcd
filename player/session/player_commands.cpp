/*
 * Handles the player's windowless command lines and the --ahead setting. run_player_command
 * dispatches on the first argument. --help prints player_help. --info reads the tour and prints
 * tour_info_json. --snapshot parses its options into a SnapshotRequest, reads the tour with
 * decode_panorama as the session's decoder, renders one frame and writes it as a PNG file. Both
 * tour commands go through read_tour, which turns a failed ReadPackage into a message and an exit
 * status. take_viewer_options, separately, erases every --ahead N pair from the argument list in
 * place.
 */
#include "player/session/player_commands.h"

#include <charconv>
#include <cmath>
#include <iostream>

#include "imaging/png_writer.h"
#include "platform/cli.h"
#include "player/behaviour/hot_spots.h"
#include "player/session/masks.h"
#include "player/session/panorama_decoder.h"
#include "player/session/snapshot.h"
#include "player/session/tour_content.h"
#include "player/session/tour_info.h"
#include "player/session/tour_session.h"

namespace tour::player {

namespace {

// The tour-wide data of the tour at `program`, or a message.
int read_tour(TourSession& session, const std::filesystem::path& program) {
    const PackageRead read = ReadPackage(session, program);
    // kNoTour leaves the switch and reaches the generic failure below, which quotes the reader's
    // own message.
    switch (read.outcome) {
        case PackageRead::Outcome::kRead: return cli::kOk;
        case PackageRead::Outcome::kExternalFile:
            return cli::fail(kPlayerProgram, std::string(kExternalFileCaption) +
                                                 ": External file error #002 (GetFileParam): the "
                                                 "external panorama file is missing or invalid");
        case PackageRead::Outcome::kNoTour: break;
    }
    return cli::fail(kPlayerProgram, "this program carries no usable tour (" + read.message + ")");
}

int run_info(const std::vector<std::string>& args, const std::filesystem::path& program) {
    // args[0] is --info itself, so any further argument is a usage error.
    if (args.size() != 1) return cli::bad_usage(kPlayerProgram, "--info takes no arguments");
    TourSession session;
    if (int rc = read_tour(session, program); rc != cli::kOk) return rc;
    std::cout << tour_info_json(session.package);
    return cli::kOk;
}

bool parse_float(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole string must be the number. from_chars stops at the first stray character, so
    // '1.5x' leaves ptr short of end and fails. Infinity and NaN, which from_chars accepts, are
    // refused by the isfinite test.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool parse_int(const std::string& text, std::int32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Same whole-string rule as parse_float. A value outside int32 range fails with
    // result_out_of_range.
    return ec == std::errc() && ptr == end;
}

bool parse_size(const std::string& text, std::int32_t& w, std::int32_t& h) {
    const auto x = text.find('x');
    // Splits at the first 'x': '1024x768' gives w = 1024 and h = 768. '1024' with no x fails, and
    // so does '1024x', because the empty height does not parse.
    return x != std::string::npos && parse_int(text.substr(0, x), w) && parse_int(text.substr(x + 1), h);
}

// Paints the hot-spot arrows of the loaded panorama in their coloured phase.
void stamp_hot_spot_arrows(TourSession& s) {
    const std::vector<Mask> arrows = arrow_masks();
    // The arrows are painted straight into the loaded panorama's source pixels, so the frame drawn
    // afterwards shows them.
    const PictureRef picture{s.view.source.pixels.data(), s.view.source.width, s.view.source.height};
    stamp_arrows(picture, hot_spot_table(s.panorama.hotSpots), s.tour.count, arrows,
                 arrow_body_colour(s.package.options().VAC), 1);
}

// Reads the options after "--snapshot OUT.png"; an empty string when they
// are well formed, otherwise what is wrong.
std::string parse_snapshot(const std::vector<std::string>& args, SnapshotRequest& r) {
    // Options start at index 2, after --snapshot and OUT.png, and are read as name-value pairs.
    for (std::size_t i = 2; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (name == "--arrows") {
            r.beforeDraw = stamp_hot_spot_arrows;
            // The decrement cancels half of the loop's += 2, so the next name is read right after
            // this switch.
            --i;  // a switch without a value
            continue;
        }
        // A name in the last position has no value to take.
        if (i + 1 >= args.size()) return name + " needs a value";
        const std::string& value = args[i + 1];
        float f = 0;
        std::int32_t n = 0;
        if (name == "--panorama") {
            // Only the lower bound is checked here; render_snapshot clamps the number to the
            // tour's panoramas.
            if (!parse_int(value, n) || n < 1) return "--panorama takes a panorama number from 1";
            r.panorama = n;
        } else if (name == "--yaw" || name == "--pitch" || name == "--hfov") {
            // Only finiteness is checked here; render_snapshot clamps hfov to the view's limits
            // and lets step_view adjust yaw and pitch.
            if (!parse_float(value, f)) return name + " takes a number of degrees";
            (name == "--yaw" ? r.yaw : name == "--pitch" ? r.pitch : r.hfov) = f;
        } else if (name == "--quality") {
            // render_snapshot draws 0 as Draft and both 1 and 2 as High.
            if (!parse_int(value, n) || n < 0 || n > 2) return "--quality takes 0, 1 or 2";
            r.quality = n;
        } else if (name == "--size") {
            // Sizes below 1 are refused here. The upper limit on the pixel count is left to
            // set_view_size inside render_snapshot, which reports kBadSize.
            if (!parse_size(value, r.width, r.height) || r.width < 1 || r.height < 1)
                return "--size takes WIDTHxHEIGHT, for example 1024x768";
        } else {
            return "unknown snapshot option '" + name + "'";
        }
    }
    return {};
}

int run_snapshot(const std::vector<std::string>& args, const std::filesystem::path& program) {
    // The output name must come second and must not start with '--', so '--snapshot --yaw 5' is a
    // usage error rather than a file named --yaw.
    if (args.size() < 2 || args[1].starts_with("--"))
        return cli::bad_usage(kPlayerProgram, "--snapshot needs the name of the PNG file to write");
    SnapshotRequest request;
    if (auto problem = parse_snapshot(args, request); !problem.empty())
        return cli::bad_usage(kPlayerProgram, problem);
    TourSession session;
    // render_snapshot needs a decoder in the session. decode_panorama runs each decode to its end
    // on this thread.
    session.decode = decode_panorama;
    if (int rc = read_tour(session, program); rc != cli::kOk) return rc;
    if (const Snapshot drawn = render_snapshot(session, request); !drawn.ok())
        return cli::fail(kPlayerProgram, drawn.message);
    // render_snapshot leaves the frame in buffers.current, which is handed to the PNG writer as a
    // bottom-up 32-bit picture.
    const ViewBuffer& view = session.view.buffers.current;
    const auto picture = imaging::bottom_up_source(view.pixels.data(), view.width, view.height, 32);
    if (const imaging::ImageWrite written = imaging::write_png_file(args[1], picture); !written.ok())
        return cli::fail(kPlayerProgram, written.message);
    return cli::kOk;
}

}  // namespace

// Scans the whole list, so --ahead may stand anywhere and more than once; each pair is erased in
// place and the last one wins. For example, {'4', '--ahead', '3'} leaves {'4'} with ahead = 3.
std::string take_viewer_options(std::vector<std::string>& args, ViewerOptions& options) {
    for (auto it = args.begin(); it != args.end();) {
        if (*it != "--ahead") {
            ++it;
            continue;
        }
        std::int32_t n = -1;
        // A missing value, a non-number, or a count outside 0..kMaxPanoramas returns a message at
        // once. options may already hold a value from an earlier pair.
        if (it + 1 == args.end() || !parse_int(*(it + 1), n) || n < 0 || n > package::kMaxPanoramas)
            return "--ahead takes a number of panoramas from 0 to " + std::to_string(package::kMaxPanoramas);
        options.ahead = n;
        // erase returns the element after the removed pair, so the loop goes on without skipping
        // anything.
        it = args.erase(it, it + 2);
    }
    return {};
}

std::string player_help() {
    return "Usage: TOUR [--ahead N] [N]\n"
           "       TOUR --info\n"
           "       TOUR --snapshot OUT.png [--panorama N] [--yaw Y] [--pitch P] [--hfov F]\n"
           "                               [--quality 0|1|2] [--size WxH] [--arrows]\n"
           "       TOUR --help\n"
           "\n"
           "The player of a compiled virtual tour. A tour program is this player\n"
           "followed by the tour's data; it reads the tour from its own file.\n"
           "\n"
           "  N        open panorama N first (clamped to the tour's panoramas)\n"
           "  --ahead N\n"
           "           decode up to N panoramas in the background before they are\n"
           "           asked for (the target of the hot spot under the pointer, the\n"
           "           automatic tour's next panorama, Page Up and Page Down), so that\n"
           "           most changes of panorama start at once; the memory they take is\n"
           "           at most N times the tour's largest picture. Default 2, 0 turns it\n"
           "           off\n"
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

bool is_player_command(const std::vector<std::string>& args) {
    // Apart from what cli::wants_help accepts, only the first argument decides: '--info' is a
    // command line, while '5 --info' is not.
    return cli::wants_help(args) || (!args.empty() && args.front().starts_with("--"));
}

int run_player_command(const std::vector<std::string>& args, const std::filesystem::path& own_file) {
    if (cli::wants_help(args)) {
        std::cout << player_help();
        return cli::kOk;
    }
    // Only the first argument is matched; each command checks the rest itself.
    if (args.front() == "--info") return run_info(args, own_file);
    if (args.front() == "--snapshot") return run_snapshot(args, own_file);
    // A leading --ahead still in args also ends here, as an unknown option.
    return cli::bad_usage(kPlayerProgram, "unknown option '" + args.front() + "'");
}

}  // namespace tour::player
