// A folder of small files for the project check tests: panorama pictures,
// a map, sounds, a video and objects, and a clean project that names them.
#pragma once
#include <filesystem>
#include <string>

#include "project/tour_project.h"

namespace tour::check::testing {

class CheckFolder {
public:
    CheckFolder();
    ~CheckFolder();
    CheckFolder(const CheckFolder&) = delete;
    CheckFolder& operator=(const CheckFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    // Writes a JPEG of this size.
    void picture(const std::string& name, int width, int height) const;
    void bytes(const std::string& name, const std::string& content) const;

    // Two 128 x 64 panoramas that lead to each other, both on a 100 x 50
    // map, with a sound, a background sound, a video and objects of every
    // kind (picture, web link, copied video, page). Nothing to report.
    project::TourProject clean_project() const;

private:
    std::filesystem::path dir_;
};

}  // namespace tour::check::testing
