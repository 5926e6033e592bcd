// The tour map in the builder without its windows: the "Tour Map" dialog
// that picks the map picture, the map editor in which each click places the
// next panorama's point, and "Remove Map".
//
// The editor writes straight into the project of the builder model, as the
// hot spot editor does. Points are stored as the player reads and draws
// them (platform/map_point.h): the corner of a 10 x 10 box, 7 pixels left
// of and 6 above the pixel clicked.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/editing/builder_model.h"
#include "imaging/pixel_image.h"
#include "platform/map_point.h"

namespace tour::builder {

using platform::MapPosition;

// A map picture smaller than this in either direction is refused.
inline constexpr int kMapMinimumSide = 100;
// Clicks closer than this to the map's right or bottom edge are ignored.
inline constexpr int kMapClickMargin = 10;

// A decoded map picture: 32-bit pixels, top row first.
struct MapPicture {
    std::filesystem::path file;
    std::shared_ptr<const imaging::PixelImage> pixels;

    bool loaded() const { return pixels != nullptr; }
    int width() const { return pixels ? pixels->width : 0; }
    int height() const { return pixels ? pixels->height : 0; }
};

enum class MapLoad {
    Missing,     // no such file: nothing is loaded
    BadPicture,  // it does not decode, is too small, or too short to be a tour's map
    Loaded,
};

// Reads and decodes a map picture into `out`. A picture is refused (and
// `out` emptied) when it is under 100 x 100 pixels, or when its file is too
// short for the player to take it as a map; a missing file leaves `out` as
// it was.
MapLoad load_map_picture(const std::filesystem::path& file, MapPicture& out);

// The point a left click at `click` (window pixels) stores while the view
// is scrolled by `scroll`, or nothing when the click is refused: it must
// land on the map at least 1 pixel in and 10 pixels short of the right and
// bottom edges, and the stored point must be positive in both directions
// (a point at x <= 0 or y <= 0 would be hidden by the player) and within
// what the player reads back.
std::optional<MapPosition> map_click_point(int map_width, int map_height, MapPosition click, MapPosition scroll);

// The "Tour Map" dialog: the JPEG files of a folder, the picture chosen
// from them, and "Process".
class TourMapPicker {
public:
    // Lists the folder of the project's map when it has one (and loads that
    // map as the candidate), else the builder's browse folder.
    explicit TourMapPicker(BuilderModel& model);

    const std::filesystem::path& folder() const { return folder_; }
    const std::vector<std::string>& files() const { return files_; }
    // "Browse": the folder becomes the browse folder; the list is refilled.
    void browse(const std::filesystem::path& folder);
    // A list entry: folder + name becomes the candidate and is loaded.
    MapLoad choose(std::string_view name);

    const MapPicture& candidate() const { return candidate_; }
    // "Tour Map", or "Tour Map 1200x800 pixels" while a picture is loaded.
    std::string title() const;
    // Empty, or "Bad format (or size) of the image".
    const std::string& label() const { return label_; }

    // "Process": refused (the message to show) when the project has no
    // panorama or no picture is loaded. Otherwise the candidate becomes
    // the project's map; every point is cleared when it is another file
    // than the project's map was.
    std::optional<Message> process();

private:
    BuilderModel& model_;
    std::filesystem::path folder_;
    std::vector<std::string> files_;
    MapPicture candidate_;
    std::string label_;
};

// The map editor window: the map, one marker per panorama, the panorama
// list and the number of the panorama the next click places.
class TourMapEditor {
public:
    TourMapEditor(BuilderModel& model, MapPicture picture);

    const MapPicture& picture() const { return picture_; }
    int panorama_count() const;
    std::vector<std::string> panorama_names() const { return model_.panorama_names(); }
    // The corner of panorama n's marker (1-based), or nothing when the
    // panorama has no point the player would draw.
    std::optional<MapPosition> marker(int n) const;

    // The panorama selected in the list: the one placed last or chosen
    // there (0: none).
    int current() const { return selected_; }
    // A click in the list on panorama n: the next click places panorama n.
    void select(int n);
    // A left click at `click` with the view scrolled by `scroll`: places
    // the next panorama (after the last one, the first again) and returns
    // its number; nothing when the click is refused.
    std::optional<int> click(MapPosition click, MapPosition scroll);
    // The window title while the mouse is at `at` (window pixels).
    static std::string hover_title(MapPosition at);

    // "Clear HotSpots": every point cleared, numbering from the first again.
    void clear_points();
    // The confirm button.
    void confirm();

private:
    BuilderModel& model_;
    MapPicture picture_;
    int next_ = 0;  // the next click places panorama next_ + 1
    int selected_ = 0;
};

// "Remove Map": no map file and no points.
void remove_map(BuilderModel& model);

}  // namespace tour::builder
