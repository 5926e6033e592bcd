/*
 * Operations of the tour model. TourProject holds fixed vectors of kMaxPanoramas rows and
 * kMaxBackgroundSounds paths, of which only the first panoramaCount_ and backgroundSoundCount_ are
 * in use. Rows past the count are kept at default values, so insert can move one into place and
 * delete can reset the last. Free functions renumber hot-spot targets after a row change, collect
 * the points already on a row, and test whether a new point keeps the spacing and margins.
 */
#include "project/tour_project.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace tour::project {

TourObject TourObject::cleared(int slot) {
    TourObject o;
    // Slot k waits at x = 12k + 1 on row 1; for example, slot 3 sits at x 37.
    o.markerX = 12 * slot + 1;
    o.markerY = 1;
    return o;
}

PanoramaItem::PanoramaItem() {
    for (int k = 0; k < kObjectSlots; ++k) objects[static_cast<std::size_t>(k)] = TourObject::cleared(k);
}

// Both tables are sized once to their maximum and never resized, so indexes 0..max-1 stay valid.
TourProject::TourProject()
    : rows_(kMaxPanoramas), backgroundSounds_(kMaxBackgroundSounds) {
    reset_values();
    // These are set after reset_values, so a new project differs from a cleared one only in speed
    // and zoom.
    speed = 2;
    zoom = 5;
}

PanoramaItem& TourProject::panorama(int n) {
    // The range check is against the table size, not the count, so unused rows can still be read
    // and written.
    if (n < 1 || n > kMaxPanoramas) throw std::out_of_range("panorama number " + std::to_string(n));
    return rows_[static_cast<std::size_t>(n - 1)];
}

const PanoramaItem& TourProject::panorama(int n) const {
    // Reuses the non-const overload for its range check; nothing is changed.
    return const_cast<TourProject*>(this)->panorama(n);
}

std::span<PanoramaItem> TourProject::panoramas() {
    return std::span<PanoramaItem>(rows_).first(static_cast<std::size_t>(panoramaCount_));
}

std::span<const PanoramaItem> TourProject::panoramas() const {
    return std::span<const PanoramaItem>(rows_).first(static_cast<std::size_t>(panoramaCount_));
}

std::span<const PathText> TourProject::backgroundSounds() const {
    return std::span<const PathText>(backgroundSounds_).first(static_cast<std::size_t>(backgroundSoundCount_));
}

bool TourProject::add_background_sound(std::string_view path) {
    if (backgroundSoundCount_ >= kMaxBackgroundSounds || path.empty()) return false;
    // If set refuses the text, the count is not raised and the call fails.
    if (!backgroundSounds_[static_cast<std::size_t>(backgroundSoundCount_)].set(path)) return false;
    ++backgroundSoundCount_;
    return true;
}

bool TourProject::delete_background_sound(int n) {
    if (n < 1 || n > backgroundSoundCount_) return false;
    auto& table = backgroundSounds_;
    // Entries after n shift down one place. For example, deleting 2 of 4 moves 3 and 4 to 2 and 3,
    // and then the spare slot 4 is cleared.
    std::move(table.begin() + n, table.begin() + backgroundSoundCount_, table.begin() + n - 1);
    table[static_cast<std::size_t>(--backgroundSoundCount_)].clear();
    return true;
}

void TourProject::clear() {
    // One default row is built once, and each row is copied from it.
    static const PanoramaItem kEmptyRow;
    // Every row is reset, not just those in use, so the rows past the count stay at their
    // defaults.
    for (auto& row : rows_) row = kEmptyRow;
    for (auto& sound : backgroundSounds_) sound.clear();
    // Fields that reset_values does not set, such as colorScheme, keep their values.
    reset_values();
}

void TourProject::reset_values() {
    panoramaCount_ = 0;
    backgroundSoundCount_ = 0;
    soundCount = 0;
    pathMode = PathMode::Full;
    skinName.set("skin00");
    customSkinFile.clear();
    customIconFile.clear();
    panoramasExternal = 0;
    soundOff = 0;
    mapImageFile.clear();
    firstName.clear();
    secondName.clear();
    tourTitle.clear();
    titleInfo = TitleInfo();
    loadDialogOff = 0;
    showHotSpots = 1;
    compassOn = 0;
    mode = 1;
    windowSize = platform::window_mode::kStandard;
    speed = 3;
    autoRotate = 3;
    volume = 1000;
    viewAngle = 90;
    zoom = 4;
}

bool TourProject::contains_panorama(std::string_view path) const {
    return std::any_of(panoramas().begin(), panoramas().end(),
                       [&](const PanoramaItem& row) { return row.panoramaFile == path; });
}

bool TourProject::add_panorama(std::string_view path) {
    // Appending is an insert at count + 1.
    return insert_panorama(panoramaCount_ + 1, path);
}

bool TourProject::insert_panorama(int n, std::string_view path) {
    // n may be count + 1 to append; a full table refuses.
    if (panoramaCount_ >= kMaxPanoramas || n < 1 || n > panoramaCount_ + 1) return false;
    if (path.empty() || contains_panorama(path)) return false;
    PanoramaItem fresh;
    // If the path is refused here, nothing has moved yet, so the table is left as it was.
    if (!fresh.panoramaFile.set(path)) return false;
    // Each new row gets the no-sound marker and is counted as one sound below.
    fresh.soundFile.set(kNoSound);
    auto& rows = rows_;
    // The row above the tour is moved out to make room; it holds no panorama.
    std::move_backward(rows.begin() + n - 1, rows.begin() + panoramaCount_, rows.begin() + panoramaCount_ + 1);
    // For n = 2 with 3 rows, rows 2 and 3 move to 3 and 4, overwriting spare row 4, and the fresh
    // row lands at index 1.
    rows[static_cast<std::size_t>(n - 1)] = std::move(fresh);
    ++panoramaCount_;
    ++soundCount;
    return true;
}

bool TourProject::delete_panorama(int n) {
    if (n < 1 || n > panoramaCount_) return false;
    auto& rows = rows_;
    // soundCount drops only for a row with a sound path, and never goes below zero.
    if (!rows[static_cast<std::size_t>(n - 1)].soundFile.empty() && soundCount > 0) --soundCount;
    // Every following row, used or not, moves down one, so the last row is freed and reset;
    // hot-spot targets are not renumbered here.
    std::move(rows.begin() + n, rows.end(), rows.begin() + n - 1);
    rows.back() = PanoramaItem();
    --panoramaCount_;
    return true;
}

void TourProject::set_panorama_count(int count) {
    // Sets the count directly, clamped to 0..kMaxPanoramas, without touching any rows.
    panoramaCount_ = std::clamp(count, 0, kMaxPanoramas);
}

void renumber_targets_after_delete(TourProject& project, int deleted) {
    for (int n = 1; n <= project.panoramaCount(); ++n) {
        // Row number deleted is skipped. Targets equal to it become 0 and higher ones drop by one.
        // Only each hot spot's own target changes, not the targets of its ways.
        if (n == deleted) continue;
        for (auto& spot : project.panorama(n).hotSpots) {
            if (spot.target == deleted) spot.target = 0;
            else if (spot.target > deleted) --spot.target;
        }
    }
}

void renumber_targets_after_insert(TourProject& project, int inserted) {
    for (int n = 1; n <= project.panoramaCount(); ++n) {
        if (n == inserted) continue;
        for (auto& spot : project.panorama(n).hotSpots)
            if (spot.target >= inserted && spot.target <= kMaxPanoramas) ++spot.target;
    }
}

bool far_enough(PlacedPoint candidate, std::span<const PlacedPoint> others) {
    return std::none_of(others.begin(), others.end(), [&](const PlacedPoint& p) {
        // The values are widened to long long so differences of extreme int32 values cannot
        // overflow. A point blocks only if it is closer than kPlacementSpacing on both axes.
        return std::abs(static_cast<long long>(p.column) - candidate.column) < kPlacementSpacing &&
               std::abs(static_cast<long long>(p.row) - candidate.row) < kPlacementSpacing;
    });
}

std::vector<PlacedPoint> hot_spot_points(const PanoramaItem& row, std::int32_t image_height) {
    std::vector<PlacedPoint> points;
    for (const auto& spot : row.hotSpots)
        if (!spot.empty()) {
            // rowFromBottom counts up from the bottom, so the row from the top is the height minus
            // it, e.g. 1000 − 700 = 300. The result is clamped back into int32 range.
            long long row_from_top = static_cast<long long>(image_height) - spot.rowFromBottom;
            row_from_top = std::clamp<long long>(row_from_top, INT32_MIN, INT32_MAX);
            points.push_back({spot.column, static_cast<std::int32_t>(row_from_top)});
        }
    return points;
}

std::vector<PlacedPoint> object_points(const PanoramaItem& row) {
    std::vector<PlacedPoint> points;
    for (const auto& object : row.objects)
        if (!object.empty()) points.push_back({object.x, object.y});
    return points;
}

std::vector<PlacedPoint> movie_points(const PanoramaItem& row) {
    std::vector<PlacedPoint> points;
    for (const auto& point : row.moviePoints)
        if (point.x != 0 || point.y != 0) points.push_back({point.x, point.y});
    return points;
}

bool hot_spot_position_allowed(const TourProject& project, PlacedPoint at, std::int32_t image_width,
                               std::int32_t image_height) {
    // At least two panoramas are needed. The row must lie at least kHotSpotMargin from both top
    // and bottom, and the column must be above kHotSpotMinColumn and no greater than the width.
    return project.panoramaCount() >= 2 && at.row >= kHotSpotMargin &&
           static_cast<long long>(image_height) - at.row >= kHotSpotMargin && at.column > kHotSpotMinColumn &&
           at.column <= image_width;
}

int auto_tour_seconds(int item) {
    // Menu items 1..8 map to seconds, e.g. item 5 gives 90. Item 8 and any out-of-range item give
    // platform::kAutoTourOff.
    constexpr int kSeconds[] = {30, 40, 50, 60, 90, 120, 180, platform::kAutoTourOff};
    return item >= 1 && item <= 8 ? kSeconds[item - 1] : platform::kAutoTourOff;
}

}  // namespace tour::project
