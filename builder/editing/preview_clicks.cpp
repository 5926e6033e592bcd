/*
 * Turns clicks on the 840 x 420 preview into a yaw, a hot spot position, or object and movie point
 * placements, and stores those placements in the selected panorama. Each click check first asks
 * shown_row, which gives the selected row only when the preview shows that row's picture. It then
 * maps the click to picture pixels and checks the spacing to the existing points. The Object On
 * and Movie On flags exclude each other, and while either is on a left click leaves the yaw alone.
 * The click checks are const and only propose a placement; place_object and place_movie_point
 * write it and mark the project changed.
 */
#include "builder/editing/builder_model.h"

#include "builder/editing/texts.h"

namespace tour::builder {

using project::PanoramaItem;

namespace {

// The band of the preview where objects and movie points may be placed.
bool in_band(int x, int y, int left) { return y >= 30 && y <= 390 && x >= left && x <= kPreviewWidth; }

}  // namespace

const PanoramaItem* BuilderModel::shown_row() const {
    if (selected_ < 1 || selected_ > project_.panoramaCount()) return nullptr;
    const PanoramaItem& row = project_.panorama(selected_);
    // A click is measured on the picture the preview shows: it has to be
    // the selected panorama.
    return preview_.file == row.panoramaFile.str() ? &row : nullptr;
}

void BuilderModel::set_object_on(bool on) {
    objectOn_ = on;
    // Turning one mode on turns the other off, so a click is never claimed by both.
    if (on) movieOn_ = false;
}

void BuilderModel::set_movie_on(bool on) {
    movieOn_ = on;
    if (on) objectOn_ = false;
}

void BuilderModel::preview_left_click(int x, int /*y*/) {
    if (objectOn_ || movieOn_) return;
    // For example, x = 210 gives 360 * 210 / 840 - 180 = -90.
    yawBox_ = std::to_string(yaw_of_column(x, kPreviewWidth));
    play(Cue::Mouse);
}

std::optional<HotSpotPlacement> BuilderModel::hot_spot_click(int x, int y) const {
    const PanoramaItem* row = shown_row();
    if (!row) return std::nullopt;
    const project::PlacedPoint at = preview_to_image(x, y, preview_.width, preview_.height);
    // Only the project's position rules and the distance to this row's hot spots decide; objects
    // and movie points are not checked here.
    if (!project::hot_spot_position_allowed(project_, at, preview_.width, preview_.height)) return std::nullopt;
    if (!project::far_enough(at, project::hot_spot_points(*row, preview_.height))) return std::nullopt;
    return HotSpotPlacement{selected_, at, preview_.width, preview_.height};
}

std::optional<PointPlacement> BuilderModel::object_click(int x, int y, Messages& out) const {
    // Of the click checks, only this one warns when no panorama is selected.
    if (selected_ < 1 || selected_ > project_.panoramaCount()) {
        out.push_back(warning_message(std::string(texts::kChoosePanorama)));
        return std::nullopt;
    }
    const PanoramaItem* row = shown_row();
    // Objects use a band starting at x = 5 and movie points one starting at x = 1; y must lie
    // within 30..390 for both.
    if (!row || !in_band(x, y, 5)) return std::nullopt;
    const project::PlacedPoint at = preview_to_image(x, y, preview_.width, preview_.height);
    auto others = project::hot_spot_points(*row, preview_.height);
    const auto objects = project::object_points(*row);
    others.insert(others.end(), objects.begin(), objects.end());
    if (!project::far_enough(at, others)) return std::nullopt;
    // The marker sits 5 pixels right of and below the click, so (100, 100) gives (105, 105).
    return PointPlacement{at, {x + 5, y + 5}};
}

std::optional<PointPlacement> BuilderModel::movie_click(int x, int y) const {
    const PanoramaItem* row = shown_row();
    if (!row || !in_band(x, y, 1)) return std::nullopt;
    const project::PlacedPoint at = preview_to_image(x, y, preview_.width, preview_.height);
    if (!project::far_enough(at, project::movie_points(*row))) return std::nullopt;
    return PointPlacement{at, {x, y}};
}

void BuilderModel::place_object(int slot, const PointPlacement& p) {
    PanoramaItem* row = selected_row();
    // With an out-of-range slot or no selected row, the project is left untouched and not marked
    // changed.
    if (!row || slot < 0 || slot >= project::kObjectSlots) return;
    auto& object = row->objects[static_cast<std::size_t>(slot)];
    object.markerX = p.marker.x;
    object.markerY = p.marker.y;
    object.x = p.at.column;
    object.y = p.at.row;
    changed();
}

void BuilderModel::place_movie_point(int slot, const PointPlacement& p) {
    PanoramaItem* row = selected_row();
    if (!row || slot < 0 || slot >= project::kMoviePointSlots) return;
    auto& point = row->moviePoints[static_cast<std::size_t>(slot)];
    point.markerX = p.marker.x;
    point.markerY = p.marker.y;
    point.x = p.at.column;
    point.y = p.at.row;
    changed();
}

}  // namespace tour::builder
