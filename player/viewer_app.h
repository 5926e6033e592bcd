// The tour window's start-up: everything the player does from process
// start until its main window runs, in this order: arrow pictures, the
// single-instance lock (empty command line only), the screen-saver
// switches, the title program, the loading window while the tour is read
// and the first panorama prepared, the skin's layout and the resolution
// check, and the main window with the start panorama.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "player/hot_spots.h"
#include "player/tour_session.h"

namespace tour::player {

// The text that names the single-instance lock.
inline constexpr const char* kInstanceName = "QL inc. KTX comby viewer 0FSAD0075";

// Everything before the main window that takes time: reading the tour,
// the skin's layout, the view size and the first panorama.
struct Preparation {
    std::string error;   // empty on success
    int layout = 0;
    std::string status;  // the status text of the first panorama
};
// `saver`: a screen-saver run, whose view fills the screen.
Preparation prepare_tour(TourSession& session, const std::filesystem::path& program,
                         const std::vector<std::string>& args, int desktopWidth, int desktopHeight,
                         bool saver = false);

// The decoder of panorama and skin pictures.
PictureDecoder panorama_decoder();

// The masks of the pictures "<prefix>0" .. "<prefix><count - 1>".
std::vector<Mask> load_masks(const std::string& prefix, int count);

// Runs the player's window; returns the exit code.
int run_viewer(int argc, char** argv, const std::vector<std::string>& args);

}  // namespace tour::player
