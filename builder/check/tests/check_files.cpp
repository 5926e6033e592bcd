/*
 * Builds a temporary folder of small test files: JPEG pictures of known sizes made from a gray
 * pixel buffer, and short byte files. clean_project names these files in a two-panorama project.
 * The folder is removed again when the CheckFolder is destroyed.
 */
#include "builder/check/tests/check_files.h"

#include <fstream>
#include <unistd.h>
#include <vector>

#include "imaging/jpeg_encoder.h"

namespace tour::check::testing {

namespace fs = std::filesystem;

// The process id and the object's address give each live folder its own name; remove_all clears
// anything left over under that name.
CheckFolder::CheckFolder()
    : dir_(fs::temp_directory_path() / ("project_check_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // 128 x 64 is exactly twice as wide as high, the narrowest a panorama may be.
    picture("pano1.jpg", 128, 64);
    picture("pano2.jpg", 128, 64);
    // At 100 x 50, the map point (99, 49) set below is the last point inside the map.
    picture("map.jpg", 100, 50);
    picture("photo.jpg", 40, 30);
    bytes("sound.wav", "RIFF....WAVE");
    bytes("music.mp3", "ID3");
    bytes("film.avi", "RIFF....AVI ");
    bytes("clip.mp4", "....ftyp");
    bytes("page.htm", "<p>page</p>");
}

CheckFolder::~CheckFolder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void CheckFolder::picture(const std::string& name, int width, int height) const {
    // Four bytes per pixel, all 0x80, give a plain gray picture.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0x80);
    auto written = imaging::write_jpeg_file(dir_ / name, imaging::bottom_up_source(pixels.data(), width, height, 32), 75);
    // A failed write throws, so no test runs on a folder with a missing picture.
    if (!written.ok()) throw std::runtime_error(written.message);
}

void CheckFolder::bytes(const std::string& name, const std::string& content) const {
    std::ofstream(dir_ / name, std::ios::binary) << content;
}

project::TourProject CheckFolder::clean_project() const {
    project::TourProject p;
    p.add_panorama(file("pano1.jpg"));
    p.add_panorama(file("pano2.jpg"));
    // A relative path, resolved against the project folder by the check.
    p.panorama(1).soundFile.set("sound.wav");  // relative: inside the project folder
    p.mapImageFile.set(file("map.jpg"));
    p.panorama(1).mapPoint = project::MapPoint::at(10, 10);
    p.panorama(2).mapPoint = project::MapPoint::at(99, 49);
    p.add_background_sound(file("music.mp3"));
    p.panorama(2).videoFile.set(file("film.avi"));

    // Column 40, row-from-bottom 30 lies inside the 128 x 64 picture, and both the spot and its
    // first way lead to panorama 2.
    auto& spot = p.panorama(1).hotSpots[0];
    spot.column = 40;
    spot.rowFromBottom = 30;
    spot.target = 2;
    spot.ways[0].target = 2;
    // Slot 3 of panorama 2 links back to panorama 1, so each panorama can reach the other.
    auto& back = p.panorama(2).hotSpots[3];
    back.column = 100;
    back.rowFromBottom = 20;
    back.target = 1;

    auto object = [&](int slot, const std::string& path, const std::string& name) {
        auto& o = p.panorama(1).objects[static_cast<std::size_t>(slot)];
        o.file.set(path);
        o.name.set(name);
    };
    object(0, file("photo.jpg"), "photo");
    // A web link, which the check does not open.
    object(1, "https://example.org/", "site");
    object(2, file("clip.mp4"), "clip");
    object(3, file("page.htm"), "page");
    return p;
}

}  // namespace tour::check::testing
