// A small project on disk for the web export's tests: panoramas of a few
// pixels (JPEG files written by our encoder), a sound, a map picture and an
// object, in a fresh folder that is removed afterwards.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "project/tour_project.h"
#include "webexport/web_export.h"

namespace tour::webexport::testing {

std::string read_text(const std::filesystem::path& file);
std::vector<std::uint8_t> read_bytes(const std::filesystem::path& file);
void write_text(const std::filesystem::path& file, std::string_view text);

// Writes a `width` x `width / 2` JPEG panorama with a left-to-right gradient.
void write_panorama(const std::filesystem::path& file, int width);

class ExportFixture {
public:
    explicit ExportFixture(int panoramas, int width = 64);
    ~ExportFixture();

    std::filesystem::path folder;  // holds the project's files
    std::filesystem::path target;  // the export folder (not created)
    project::TourProject project;

    ExportRequest request() const;
    ExportResult run(const ExportRequest& request) const;
    ExportResult run() const { return run(request()); }
};

// The built-in files of the export as the builder carries them, with a
// stand-in installer.
ResourceLookup test_resources();

}  // namespace tour::webexport::testing
