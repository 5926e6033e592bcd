/*
 * Prepares a tour before the main window exists. loading_window_wanted reads at most the program
 * file's first 128 bytes and lets package::shows_loading_window judge them. prepare_tour reads the
 * package and, only if that succeeds, sets up the session in a fixed order: screen-saver mode,
 * skin, layout, view size, map, and finally the start panorama.
 */
#include "player/session/start_up.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <span>

#include "package/loading_word.h"
#include "platform/tour_limits.h"
#include "player/behaviour/start_panorama.h"
#include "player/behaviour/window_layout.h"

namespace tour::player {

bool loading_window_wanted(const std::filesystem::path& program) {
    std::array<std::uint8_t, 128> head{};
    std::ifstream in(program, std::ios::binary);
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // Only the bytes actually read are passed on, so a shorter file is judged on what it has. An
    // empty or unreadable file means no loading window.
    return in.gcount() > 0 && package::shows_loading_window(std::span(head).first(in.gcount()));
}

Preparation prepare_tour(TourSession& session, const std::filesystem::path& program,
                         const std::vector<std::string>& args, int desktopWidth, int desktopHeight,
                         bool saver) {
    Preparation prep;
    prep.read = ReadPackage(session, program);
    if (!prep.read.ok()) return prep;
    if (saver) {
        // Set before view_size reads windowMode, so a screen-saver view is sized as full size.
        session.tour.windowMode = platform::window_mode::kFullSize;
        session.tour.screenSaver = true;
    }
    if (session.decode) session.skin = session.decode(session.package.skin());
    // The skin's height gives the layout, and the layout with the window mode gives the view size,
    // so these steps keep this order.
    session.layout = prep.layout = skin_layout(session.skin.height);
    const ViewSize size = view_size(session.tour.windowMode, prep.layout, desktopWidth, desktopHeight);
    set_view_size(session.view.buffers, size.width, size.height);
    session.map = decode_tour_map(session.package.map());
    // The start panorama is loaded only after the view is sized. Its number comes from args and
    // the tour's panorama count, and its status text is returned in prep.
    prep.status = GoToPanorama(session, start_panorama(args, session.tour.count), 0);
    return prep;
}

}  // namespace tour::player
