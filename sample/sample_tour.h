// The sample tour: four synthetic panoramas of known geometry, linked by
// hot spots, with a map, sounds, objects of each kind and movie points,
// saved as a LOCAL project:
//
//   FOLDER/sample.spi            the project (paths "\QLF\hall.jpg" ...)
//   FOLDER/QLF/hall.jpg          1 "hall":      a box room, walls 1 2 3 4
//   FOLDER/QLF/gallery.jpg       2 "gallery":   a box room, walls 5 6 7 8
//   FOLDER/QLF/courtyard.jpg     3 "courtyard": open ground, boards N E S W
//   FOLDER/QLF/garden.jpg        4 "garden":    the same boards at sunset
//   FOLDER/MAP/map.jpg           the plan (800 x 600), with every panorama's dot on it
//   FOLDER/WAV/fountain.wav      the courtyard's sound
//   FOLDER/WAV/birds.wav         the garden's sound
//   FOLDER/BGSOUND/music.wav     the background sound, a seamless loop
//   FOLDER/OBJ/poster.jpg        the gallery's picture object (with a long text)
//   FOLDER/OBJ/film.avi          its film object (made by ffmpeg, when at hand)
//   FOLDER/OBJ/notes.exe         its program object (a shell script)
//                                and a web link to https://example.org/
//
// In every panorama yaw 0 (the middle column) looks north and yaw 90
// east. In the rooms (see room_scene.h) wall 1 faces yaw 0, wall 2 yaw 90,
// wall 3 yaw 180 and wall 4 yaw -90, each with its number in large white
// figures at that yaw (hall: 1, 2, 3, 4; gallery: 5, 6, 7, 8). Outdoors the
// boards N, E, S and W stand at yaw 0, 90, 180 and -90.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "sample/vec.h"

namespace tour::sample {

struct SampleHotSpot {
    int target = 0;       // panorama number, 1-based
    Vec foot;             // floor point of the arrow's foot
    int arrow = 0;        // arrow picture 0..20
    int arrival_yaw = 0;  // 0: the target's own start yaw
    std::string name;
};

struct SampleObject {
    std::string file;  // in OBJ/, or a web address
    std::string name, tooltip, text;
    int icon = 0;
    Vec at;  // the point the marker sits on
};

struct SampleMoviePoint {
    Vec at;
    int zoom = 0;
};

struct SamplePanorama {
    std::string file;  // in QLF/
    std::string sound;  // in WAV/, empty for none
    std::string movie;  // in AVI/ (and beside the tour), empty for none
    int initial_yaw = 0;
    std::string info;
    int map_x = 0, map_y = 0;  // the panorama's dot on the plan
    std::vector<SampleHotSpot> hot_spots;
    std::vector<SampleObject> objects;
    std::vector<SampleMoviePoint> movie_points;
};

// The four panoramas, in tour order.
const std::vector<SamplePanorama>& sample_panoramas();

// The panorama pixel (column, row from the top) of a scene point in a
// panorama `width` pixels wide.
struct ScenePixel {
    int column = 0, row = 0;
};
ScenePixel scene_pixel(int width, Vec point);

// Draws panorama `index` (0-based) `width` pixels wide (height width / 2).
// Throws std::invalid_argument for a width that is not even or below 256.
void write_sample_panorama(const std::filesystem::path& file, int index, int width);

// Writes the whole sample (pictures, sounds and project) into `folder`.
// Returns the project file's path; throws std::runtime_error on failure.
std::filesystem::path write_sample_tour(const std::filesystem::path& folder, int width);

}  // namespace tour::sample
