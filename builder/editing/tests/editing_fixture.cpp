/*
 * Test helpers: a temporary folder named with a random number and removed with all its contents on
 * destruction, a gradient JPEG writer, a name builder, and whole-file text writing and reading in
 * binary mode. Both writers first create any missing parent folders.
 */
#include "editing_fixture.h"

#include <fstream>
#include <random>

#include "assets/art/jpeg_file.h"

namespace tour::builder::testing {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("builder_editing_" + std::to_string(random()));
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void write_picture(const fs::path& file, int width, int height) {
    art::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.at(x, y) = {float(x) / width, float(y) / height, 0.5f};
    fs::create_directories(file.parent_path());
    art::write_jpeg(file.string(), image, 60);
}

std::string numbered(std::string prefix, int n, const char* suffix) {
    prefix += std::to_string(n);
    prefix += suffix;
    return prefix;
}

void write_text(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // Binary mode writes the text byte for byte, so a "\r\n" stays as given.
    std::ofstream(file, std::ios::binary) << text;
}

std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace tour::builder::testing
