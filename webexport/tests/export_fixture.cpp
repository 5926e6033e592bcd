/*
 * Puts a small project on disk and runs the web export against it. The fixture makes a folder
 * under the system temp directory, writes the requested number of gradient JPEG panoramas into its
 * QLF subfolder and adds each one to the project. request() aims an export at folder/web, and
 * run() passes it to export_web_tour together with test_resources(). The destructor deletes the
 * whole folder.
 */
#include "webexport/tests/export_fixture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "assets/assets.h"
#include "imaging/jpeg_encoder.h"
#include "webexport/viewer_files.h"

namespace tour::webexport::testing {

namespace fs = std::filesystem;

std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses stop the line from being read as a function declaration. A file that
    // cannot be opened yields an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::uint8_t> read_bytes(const fs::path& file) {
    const std::string s = read_text(file);
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

void write_text(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void write_panorama(const fs::path& file, int width) {
    const int height = width / 2;
    // Each pixel takes four bytes and starts zeroed, so the fourth byte stays 0. For example,
    // width 64 gives 32 rows and 8192 bytes.
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto* p = &pixels[(std::size_t(y) * width + x) * 4];
            // Red rises from left to right while blue falls and green rises from top to bottom. At
            // x=32 of 64, red is 255*32/64 = 127 and blue is 128.
            p[0] = std::uint8_t(255 * x / width);
            p[1] = std::uint8_t(255 * y / height);
            p[2] = std::uint8_t(255 - 255 * x / width);
        }
    fs::create_directories(file.parent_path());
    // The row stride is width*4 bytes at 32 bits per pixel.
    const auto source = imaging::EncoderSource{pixels.data(), width * 4, width, height, 32};
    if (!imaging::write_jpeg_file(file, source, 90).ok()) throw std::runtime_error("cannot write the panorama");
}

ExportFixture::ExportFixture(int panoramas, int width) {
    // The process id and this object's address keep fixtures in parallel processes, or alive at
    // the same time, in separate folders.
    folder = fs::temp_directory_path() / ("webexport_test_" + std::to_string(::getpid()) + "_" +
                                          std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    // Clears anything left under the same name by an earlier run.
    fs::remove_all(folder);
    fs::create_directories(folder);
    target = folder / "web";
    project.pathMode = project::PathMode::Full;
    for (int i = 1; i <= panoramas; ++i) {
        const fs::path file = folder / "QLF" / ("room" + std::to_string(i) + ".jpg");
        write_panorama(file, width);
        project.add_panorama(file.string());
    }
}

ExportFixture::~ExportFixture() {
    std::error_code ec;
    fs::remove_all(folder, ec);
}

ExportRequest ExportFixture::request() const {
    ExportRequest r;
    r.project_folder = folder;
    r.target = target;
    r.html_name = "tour.html";
    // An all-zero time keeps the generated pages the same on every run.
    r.now = std::tm{};
    return r;
}

ExportResult ExportFixture::run(const ExportRequest& request) const {
    return export_web_tour(project, request, test_resources());
}

ResourceLookup test_resources() {
    // Names are looked up in this order: SETUP, then the viewer's files, then the shared assets.
    return [](std::string_view name) -> std::span<const std::uint8_t> {
        // A static string keeps the returned span pointing at storage that outlives the call.
        static const std::string installer = "#!/bin/sh\necho stand-in installer\n";
        if (name == "SETUP") return {reinterpret_cast<const std::uint8_t*>(installer.data()), installer.size()};
        if (auto bytes = viewer_file(name); !bytes.empty()) return bytes;
        return assets::find(name);
    };
}

}  // namespace tour::webexport::testing
