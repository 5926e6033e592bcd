// The description of a compiled tour that `TOUR --info` prints: the
// options by their three-letter names, every panorama with its settings
// and hot spots, background sounds, objects and movie points, and the
// sizes of the skin, map and icon pictures.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "package/package_reader.h"

namespace tour::player {

// "none", "wave", "mp3", "midi", "path" (a file beside the tour) or "data".
std::string sound_kind(std::span<const std::uint8_t> payload);

// The whole description as one JSON object.
std::string tour_info_json(const package::PackageReader& tour);

}  // namespace tour::player
