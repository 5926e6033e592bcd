// The sample tour's pictures and sounds other than the panoramas.
#pragma once
#include <vector>

#include "assets/art/file_formats.h"
#include "assets/art/image.h"

namespace tour::sample {

struct MapMark {
    int x = 0, y = 0;  // map pixels
    const char* label = "";
};

// The plan of the sample site, 800 x 600, north up, with a marked spot and
// label for each panorama.
art::Image draw_map(const std::vector<MapMark>& marks);

// The picture object: a 640 x 480 poster.
art::Image draw_poster();

// Sounds, 22,050 Hz mono: an 8-second music loop that repeats seamlessly,
// a fountain's murmur and birdsong (4 seconds each).
art::Bytes music_loop();
// A 16-second MIDI tune for harp: broken chords over four bars.
art::Bytes midi_tune();
art::Bytes fountain();
art::Bytes birds();

}  // namespace tour::sample
