/*
 * Loads and checks map pictures, turns window clicks into stored map points, and edits the
 * project's map file and per-panorama points. TourMapPicker holds a folder listing and a candidate
 * picture until process() writes the candidate's path into the project, clearing every point when
 * the map file changes. TourMapEditor writes into the same project through the builder model:
 * next_ steps through panoramas 1..count so each accepted click places the following panorama, and
 * selected_ follows it. clear_points and remove_map both reset every panorama's point.
 */
#include "builder/editing/tour_map.h"

#include <system_error>

#include "builder/editing/folder_lists.h"
#include "builder/editing/texts.h"
#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"

namespace tour::builder {

namespace fs = std::filesystem;

namespace {

// Absolute and lexically normal, so two spellings of one file compare equal; process() relies on
// this when it compares the project's map with the candidate.
fs::path normal(const fs::path& file) { return fs::absolute(file).lexically_normal(); }

// The map file the project names, as a path of this machine.
fs::path project_map_file(const BuilderModel& model) {
    const project::PathText& map = model.project().mapImageFile;
    // An empty map text gives an empty path, which callers treat as "no map".
    if (map.empty()) return {};
    return normal(project::native_path(map.str(), model.project_folder()));
}

}  // namespace

MapLoad load_map_picture(const fs::path& file, MapPicture& out) {
    std::error_code error;
    // This returns before `out` is reset, so a missing file keeps the previous candidate and its
    // picture.
    if (!fs::is_regular_file(file, error)) return MapLoad::Missing;
    out = {};
    std::vector<std::uint8_t> bytes;
    // The byte count alone is checked first, so a file too short to be a map is refused without
    // decoding.
    if (!imaging::read_file_bytes(file, bytes) || !platform::has_map_picture(bytes.size())) return MapLoad::BadPicture;
    imaging::DecodeLimits limits;
    limits.max_pixels = platform::kMapPixelsMaximum;
    // Decoded to 32-bit pixels, with the pixel count capped by the platform's map maximum, so an
    // oversized picture fails here.
    auto decoded = imaging::decode_picture(bytes, imaging::PixelFormat{32, false}, limits);
    // For example, a 1200 x 90 picture decodes but is refused because its height is under
    // kMapMinimumSide.
    if (!decoded || decoded->width < kMapMinimumSide || decoded->height < kMapMinimumSide) return MapLoad::BadPicture;
    out.file = normal(file);
    // The pixels are shared and const, so copying a MapPicture (as into TourMapEditor) shares them
    // instead of copying them.
    out.pixels = std::make_shared<const imaging::PixelImage>(std::move(*decoded));
    return MapLoad::Loaded;
}

std::optional<MapPosition> map_click_point(int map_width, int map_height, MapPosition click, MapPosition scroll) {
    // The margin applies to the map pixel clicked, so a scrolled view
    // refuses the same clicks as one that shows the whole map.
    const MapPosition on{click.x + scroll.x, click.y + scroll.y};
    // For example, on an 800-pixel-wide map with no scroll, x = 795 is refused (over 790), and x =
    // 0 is refused (under 1).
    if (on.x < 1 || on.x > map_width - kMapClickMargin) return std::nullopt;
    if (on.y < 1 || on.y > map_height - kMapClickMargin) return std::nullopt;
    // Subtracting the platform offsets turns the clicked pixel into the marker box's corner; near
    // the left or top edge the result can be zero or negative.
    const MapPosition point{on.x - platform::kMapClickToPointX, on.y - platform::kMapClickToPointY};
    // A point at 0 or less is one the player does not draw: refuse the
    // click rather than store a point that silently disappears.
    if (point.x <= 0 || point.y <= 0) return std::nullopt;
    // The upper bound also keeps the values that click() casts to std::uint16_t within the range
    // checked here.
    if (point.x > platform::kMapPointMaximum || point.y > platform::kMapPointMaximum) return std::nullopt;
    return point;
}

// ---- The "Tour Map" dialog -------------------------------------------

TourMapPicker::TourMapPicker(BuilderModel& model) : model_(model), folder_(model.browse_folder()) {
    const fs::path current = project_map_file(model);
    // The project's map folder is used only when that map still loads; otherwise the builder's
    // browse folder stays.
    if (!current.empty() && load_map_picture(current, candidate_) == MapLoad::Loaded) folder_ = current.parent_path();
    files_ = list_jpeg_files(folder_, false);
}

void TourMapPicker::browse(const fs::path& folder) {
    folder_ = normal(folder);
    // The model's browse folder is updated too, so a later picker starts in this folder.
    model_.set_browse_folder(folder_);
    files_ = list_jpeg_files(folder_, false);
}

MapLoad TourMapPicker::choose(std::string_view name) {
    // A Missing outcome leaves both the candidate and the label unchanged.
    const MapLoad outcome = load_map_picture(folder_ / fs::path(name), candidate_);
    if (outcome == MapLoad::BadPicture) label_ = texts::kBadMapPicture;
    if (outcome == MapLoad::Loaded) label_.clear();
    return outcome;
}

std::string TourMapPicker::title() const {
    std::string title(texts::kTourMapTitle);
    if (!candidate_.loaded()) return title;
    // For example, a loaded 1200 x 800 map gives "Tour Map 1200x800 pixels".
    return title + " " + std::to_string(candidate_.width()) + "x" + std::to_string(candidate_.height()) + " pixels";
}

std::optional<Message> TourMapPicker::process() {
    // The panorama check comes first, so a project without panoramas reports that error even when
    // no picture is loaded.
    if (model_.project().panoramaCount() == 0)
        return Message{MessageIcon::Error, std::string(texts::kNoPanoramas), std::string(texts::kError)};
    if (!candidate_.loaded())
        return Message{MessageIcon::Warning, std::string(texts::kChooseMap), std::string(texts::kWarning)};
    // Points belong to the map they were clicked on: another map starts
    // without any. The project's own map (also when it was just opened)
    // keeps them.
    project::PathText file;
    // The path must fit the project's path text; a refusal returns before edit_project(), so the
    // project is unchanged.
    if (!file.set(candidate_.file.string()))
        return Message{MessageIcon::Error, std::string(texts::kMapPathRefused) + candidate_.file.string(),
                       std::string(texts::kError)};
    // Both paths are normalized, so the same file reached by another spelling keeps its points.
    const fs::path previous = project_map_file(model_);
    project::TourProject& project = model_.edit_project();
    // When the project had no map, the existing points are kept.
    if (!previous.empty() && previous != candidate_.file)
        for (int n = 1; n <= project.panoramaCount(); ++n) project.panorama(n).mapPoint = {};
    project.mapImageFile = file;
    return std::nullopt;
}

// ---- The map editor --------------------------------------------------

TourMapEditor::TourMapEditor(BuilderModel& model, MapPicture picture) : model_(model), picture_(std::move(picture)) {}

int TourMapEditor::panorama_count() const { return model_.project().panoramaCount(); }

std::optional<MapPosition> TourMapEditor::marker(int n) const {
    // Panorama numbers are 1-based; 0 and numbers past the count give nothing.
    if (n < 1 || n > panorama_count()) return std::nullopt;
    const MapPosition at = model_.project().panorama(n).mapPoint.position();
    // A cleared point, or any point the player would not draw, has no marker.
    if (!platform::on_map(at)) return std::nullopt;
    return at;
}

void TourMapEditor::select(int n) {
    if (n < 1 || n > panorama_count()) return;
    selected_ = n;
    // next_ is set one below n because click() increments it before placing, so the next click
    // places panorama n.
    next_ = n - 1;
}

std::optional<int> TourMapEditor::click(MapPosition at, MapPosition scroll) {
    const int count = panorama_count();
    if (count == 0 || !picture_.loaded()) return std::nullopt;
    const auto point = map_click_point(picture_.width(), picture_.height(), at, scroll);
    if (!point) return std::nullopt;
    // The counter wraps: with 3 panoramas, next_ 3 gives 1, and the initial 0 gives 1. A next_
    // above the count (after panoramas were removed) also restarts at 1.
    next_ = next_ >= count ? 1 : next_ + 1;
    model_.edit_project().panorama(next_).mapPoint =
        project::MapPoint::at(static_cast<std::uint16_t>(point->x), static_cast<std::uint16_t>(point->y));
    selected_ = next_;
    model_.play(Cue::Mouse);
    return next_;
}

std::string TourMapEditor::hover_title(MapPosition at) {
    return std::string(texts::kTourMapTitle) + std::string(texts::kMapHoverX) + std::to_string(at.x) +
           std::string(texts::kMapHoverY) + std::to_string(at.y);
}

// Every point is cleared, then the numbering restarts so the next click places panorama 1.
void TourMapEditor::clear_points() {
    project::TourProject& project = model_.edit_project();
    for (int n = 1; n <= project.panoramaCount(); ++n) project.panorama(n).mapPoint = {};
    next_ = 0;
    selected_ = 0;
    model_.play(Cue::Delete);
}

// Points are already written by each click, so confirming only plays the cue.
void TourMapEditor::confirm() { model_.play(Cue::Ok); }

// ---- "Remove Map" ----------------------------------------------------

void remove_map(BuilderModel& model) {
    project::TourProject& project = model.edit_project();
    // Both the map path and every panorama's point are cleared, so no point stays tied to a
    // removed map.
    project.mapImageFile.clear();
    for (int n = 1; n <= project.panoramaCount(); ++n) project.panorama(n).mapPoint = {};
    model.play(Cue::Mouse);
}

}  // namespace tour::builder
