/*
 * Converts the choosers' dialog-unit layouts to pixels and carries out their slot buttons on the
 * selected panorama's objects and movie points. Each slot action checks that a panorama is
 * selected and that the slot is in range, and does nothing otherwise.
 */
#include "builder/editing/slot_choosers.h"

namespace tour::builder {

namespace {

// value * numerator / denominator, rounded to the nearest whole number
// (halves away from zero), as dialog units are turned into pixels.
int scale(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    // For example, scale(5, 6, 4) is (30 + 2) / 4 = 8, so 7.5 goes up; scale(-5, 6, 4) is (-30 -
    // 2) / 4 = -8.
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

DialogRect DialogUnits::to_pixels(DialogRect u) const {
    // Each edge is converted on its own, so neighbouring controls stay
    // exactly side by side.
    const int left = scale(u.x, char_width, 4), right = scale(u.right(), char_width, 4);
    const int top = scale(u.y, char_height, 8), bottom = scale(u.bottom(), char_height, 8);
    // Width and height come from the rounded edges: x = 1 with width 40 at char_width 6 gives
    // edges 2 and 62 (1.5 and 61.5 rounded), so the width is 60.
    return {left, top, right - left, bottom - top};
}

// ---- Objects ---------------------------------------------------------------

ObjectChooser::ObjectChooser(BuilderModel& model) : model_(model) { model_.play(Cue::Tick2); }

std::string ObjectChooser::slot_caption(int k) { return "Object - " + std::to_string((k + 1) % 10); }

void ObjectChooser::delete_object(int k) {
    const int n = model_.selected();
    if (n < 1 || n > model_.project().panoramaCount() || k < 0 || k >= project::kObjectSlots) return;
    // An object slot is reset through TourObject::cleared, given its index, while a movie point
    // becomes value-initialized.
    model_.edit_project().panorama(n).objects[static_cast<std::size_t>(k)] = project::TourObject::cleared(k);
}

// ---- Movie points ------------------------------------------------------------

MovieChooser::MovieChooser(BuilderModel& model) : model_(model) { model_.play(Cue::Tick2); }

std::string MovieChooser::slot_caption(int k) { return "Point - " + std::to_string(k); }

bool MovieChooser::zoom(int k) const {
    const int n = model_.selected();
    if (n < 1 || n > model_.project().panoramaCount() || k < 0 || k >= project::kMoviePointSlots) return false;
    // A p5 of 1 is the zoom flag; any other value reads as off.
    return model_.project().panorama(n).moviePoints[static_cast<std::size_t>(k)].p5 == 1;
}

project::MoviePoint* MovieChooser::point(int k) {
    const int n = model_.selected();
    if (n < 1 || n > model_.project().panoramaCount() || k < 0 || k >= project::kMoviePointSlots) return nullptr;
    return &model_.edit_project().panorama(n).moviePoints[static_cast<std::size_t>(k)];
}

void MovieChooser::set_zoom(int k, bool on) {
    if (auto* p = point(k)) p->p5 = on ? 1 : 0;
}

void MovieChooser::delete_point(int k) {
    if (auto* p = point(k)) *p = {};
}

void MovieChooser::reset_points() {
    // Each point goes through delete_point, so with no selected panorama the reset does nothing.
    for (int k = 0; k < project::kMoviePointSlots; ++k) delete_point(k);
}

}  // namespace tour::builder
