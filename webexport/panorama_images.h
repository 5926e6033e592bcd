// The pictures of the web viewer for every panorama: front.jpg (mirrored,
// quality 85), preload.jpg (blurred ten times and faded, quality 55) and the
// 480 x 216 thumbnail (quality 75). Each panorama is decoded once.
//
// Panoramas are worked on in parallel, one per worker; a worker holds one
// decoded panorama at a time (its pixels are mirrored, blurred and faded in
// place), so the memory in use is bounded by the number of workers, not by
// the number of panoramas.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "imaging/image_write.h"

namespace tour::webexport {

struct PanoramaJob {
    std::filesystem::path source;
    std::filesystem::path folder;     // receives front.jpg and preload.jpg
    std::filesystem::path thumbnail;  // the thumbnail's file
};

// Writes the three pictures of one panorama.
imaging::ImageWrite write_panorama_images(const PanoramaJob& job);

// Runs every job on `workers` threads (at least 1). `done(index)` is called
// on the calling thread after each job that succeeded, in the order the jobs
// finish. Stops taking new jobs after the first failure, whose reason is
// returned (empty when all succeeded).
std::string write_all_panorama_images(const std::vector<PanoramaJob>& jobs, unsigned workers,
                                      const std::function<void(std::size_t index)>& done);

}  // namespace tour::webexport
