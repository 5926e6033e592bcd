// artgen: draws every picture, pointer, icon and sound that the programs
// carry, into one folder, named after the resource each becomes. Run by the
// build; the output depends only on this program's code.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "assets/art/file_formats.h"
#include "assets/art/jpeg_file.h"
#include "assets/art/png_file.h"
#include "assets/artgen/builder_art.h"
#include "assets/artgen/buttons.h"
#include "assets/artgen/chimes.h"
#include "assets/artgen/interface_sounds.h"
#include "assets/artgen/click_sound.h"
#include "assets/artgen/markers.h"
#include "assets/artgen/pointers.h"
#include "assets/artgen/skins.h"
#include "assets/artgen/web_pictures.h"
#include "assets/artgen/window_pictures.h"
#include "assets/resource_names.h"

namespace {

// Draws skin n once and writes two files from it: the skin picture, flattened against black and
// saved as a JPEG at quality 92, and a 200 x 131 preview, flattened against a light grey and saved
// as a 24-bit BMP. Both file names are upper-cased.
void write_skin(const std::string& dir, int n) {
    const auto skin = tour::artgen::draw_skin(n);
    const std::string name = tour::assets::skin_list_name(n);
    // Skin pictures are stored upside down, as custom skins are.
    tour::art::write_jpeg(dir + "/" + tour::assets::upper(tour::assets::skin_picture_name(name)) + ".jpg",
                          tour::artgen::flatten(skin, tour::art::hex(0x000000)), 92, true);
    const auto preview = tour::art::resample(tour::artgen::flatten(skin, tour::art::hex(0xECE9E2)), 200, 131);
    tour::art::write_file(dir + "/" + tour::assets::upper(tour::assets::skin_preview_name(name)) + ".bmp",
                          tour::art::bmp24(preview));
}

// The skins take most of the time: they are drawn on every processor.
void write_skins(const std::string& dir) {
    // next hands out skin numbers. Each thread takes next++ until kSkinCount, so every skin is
    // drawn by exactly one thread.
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::mutex failure_lock;
    const auto work = [&] {
        for (int n = next++; n < tour::artgen::kSkinCount; n = next++) {
            // A failure is caught per skin, so that thread keeps drawing the others. Only the last
            // failure stored is kept, under the mutex, and it is rethrown after all threads have
            // joined.
            try {
                write_skin(dir, n);
            } catch (...) {
                std::lock_guard<std::mutex> hold(failure_lock);
                failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    // hardware_concurrency may return 0, and max turns that into 1 thread. At most 4 threads are
    // used.
    const unsigned count = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    // Counting starts at 1 because the calling thread also runs work, on the next line.
    for (unsigned k = 1; k < count; ++k) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}

void write_markers(const std::string& dir) {
    using namespace tour::artgen;
    // One palette for each kind: arrow bodies are red, object bodies yellow.
    const auto arrow_palette = marker_palette(false), object_palette = marker_palette(true);
    for (int n = 0; n < tour::assets::kArrowPictureCount; ++n)
        tour::art::write_file(dir + "/" + tour::assets::arrow_picture_name(n) + ".bmp",
                              tour::art::bmp8(kMarkerSize, kMarkerSize, arrow_picture(n), arrow_palette));
    for (int n = 0; n < tour::assets::kObjectPictureCount; ++n)
        tour::art::write_file(dir + "/" + tour::assets::object_picture_name(n) + ".bmp",
                              tour::art::bmp8(kMarkerSize, kMarkerSize, object_picture(n), object_palette));
}

// Pointers become .cur files and buttons and window pictures become .bmp files, each under the
// name its drawing function gives. The icon and the three sounds are written under fixed names.
void write_pointers_icon_and_sound(const std::string& dir) {
    for (const auto& p : tour::artgen::draw_pointers()) tour::art::write_file(dir + "/" + p.name + ".cur", p.bytes);
    tour::art::write_file(dir + "/MICO.ico", tour::artgen::draw_icon());
    for (const auto& b : tour::artgen::draw_buttons()) tour::art::write_file(dir + "/" + b.name + ".bmp", b.bytes);
    for (const auto& p : tour::artgen::draw_window_pictures()) tour::art::write_file(dir + "/" + p.name + ".bmp", p.bytes);
    tour::art::write_file(dir + "/MOUSE.wav", tour::artgen::draw_click_sound());
    tour::art::write_file(dir + "/CONFIG.wav", tour::artgen::draw_config_sound());
    tour::art::write_file(dir + "/OK.wav", tour::artgen::draw_ok_sound());
}

void write_builder_art(const std::string& dir) {
    using namespace tour::artgen;
    for (const auto& s : draw_interface_sounds()) tour::art::write_file(dir + "/" + s.name + ".wav", s.bytes);
    for (const auto& b : draw_slot_badges()) tour::art::write_file(dir + "/" + b.name + ".bmp", b.bytes);
    // The icon's 0xAARRGGBB pixels, 128 x 128, are saved as a PNG.
    tour::art::write_png(dir + "/ql_ktx.png", kBuilderIconSize, kBuilderIconSize, draw_builder_icon());
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument is required. "--help" prints usage to stdout and returns 0; a wrong
    // argument count prints it to stderr and returns 2.
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fputs("Usage: artgen OUTPUT_FOLDER\nDraws the artwork, pointers, icon and sounds.\n",
                   argc == 2 ? stdout : stderr);
        return argc == 2 ? 0 : 2;
    }
    try {
        const std::string dir = argv[1];
        // create_directories does not fail if the folder already exists.
        std::filesystem::create_directories(dir);
        write_markers(dir);
        write_pointers_icon_and_sound(dir);
        tour::artgen::write_web_files(dir);
        write_builder_art(dir);
        // Runs last. A writer that throws a std::exception stops the writers after it, and main
        // reports the message and returns 1.
        write_skins(dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
