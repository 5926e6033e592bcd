// The hot spots at run time: the blinking stamp pass, hover and activation.
#include <algorithm>
#include <cstdlib>

#include "player/tour_controller.h"

namespace tour::player {

namespace {
// The pointer counts as over a point when it lies less than this many view pixels from it on both
// axes.
constexpr int kHoverReach = 40;  // view pixels around the projected point
}

void TourController::stamp_pass() {
    // Stamps the arrows and object markers into the panorama picture at phase_, which cycles 0, 1,
    // 2 with each pass, then asks for a frame.
    const PictureRef pic = content_.picture;
    stamp_arrows(pic, content_.hotSpots, settings_.panoramaCount, arrows_,
                 arrow_body_colour(settings_.vac), phase_);
    stamp_object_markers(pic, content_.objects, objectPictures_, phase_);
    phase_ = (phase_ + 1) % 3;
    request_frame();
}

void TourController::set_hot_spots_shown(bool shown) {
    if (hotSpotsShown_ && !shown) {
        // Turning the stamps off puts the saved picture back so no arrow stays in it; turning them
        // on only sets the flag.
        saved_.restore(content_.picture);
        request_frame();
    }
    hotSpotsShown_ = shown;
}

std::pair<double, double> TourController::hover_point(int k) const {
    // The hot spot's arrow square in picture pixels; its centre is the point compared against the
    // pointer.
    const Square sq = arrow_square(content_.hotSpots.entries[k], geometry_.pictureWidth,
                                   geometry_.pictureHeight);
    return {sq.centre_column(), sq.centre_row()};
}

void TourController::update_hover() {
    hover_ = kHoverNone;
    label_.clear();
    // With the pointer outside the display, the hover is the plain view.
    if (!pointerInside_) {
        hover_ = kHoverView;
        return;
    }
    // Scales the pointer from display pixels to view pixels in 64-bit arithmetic: with a 1280-wide
    // display and a 640-wide view, x = 400 maps to 200.
    const long long mx = static_cast<long long>(geometry_.viewWidth) * pointer_.x / displayWidth_;
    const long long my = static_cast<long long>(geometry_.viewHeight) * pointer_.y / displayHeight_;
    const auto near = [&](ViewPoint v) {
        return std::llabs(mx - v.x) < kHoverReach && std::llabs(my - v.y) < kHoverReach;
    };
    // The first active hot spot whose projected arrow centre is within reach wins. Its label is
    // its own name, or else its target panorama's name, with targets counted from 1.
    for (int k = 0; k < kHotSpotCount; ++k) {
        const HotSpotEntry& e = content_.hotSpots.entries[k];
        if (!is_active(e, settings_.panoramaCount)) continue;
        const auto [column, row] = hover_point(k);
        if (near(project_to_view(view_, geometry_, column, row))) {
            hover_ = kHoverHotSpot + k;
            label_ = e.name;
            if (label_.empty() && e.target <= static_cast<int>(names_.size()))
                label_ = names_[e.target - 1];
            return;
        }
        // Each active hot spot that is not near leaves the hover on the view, so kHoverNone
        // remains only when no active hot spot and no marker within row reach was found.
        hover_ = kHoverView;
    }
    for (int j = 0; j < kObjectCount; ++j) {
        const ObjectMarker& m = content_.objects[j];
        // Markers with no positive x or no name are skipped; for the rest, the row is tested
        // before the column.
        if (m.x <= 0 || m.name.empty()) continue;
        const Square sq = marker_square(m, geometry_.pictureWidth, geometry_.pictureHeight);
        const ViewPoint v = project_to_view(view_, geometry_, sq.centre_column(), sq.centre_row());
        if (std::llabs(my - v.y) >= kHoverReach) continue;
        if (std::llabs(mx - v.x) < kHoverReach) {
            hover_ = kHoverObject + j;
            label_ = m.name;
            return;
        }
        hover_ = kHoverView;
    }
}

void TourController::activate(Point at) {
    if (movieRunning_) return;
    label_.clear();
    request_frame();
    // A hovered object opens through the host; a hover that is neither an object nor a hot spot
    // does nothing.
    if (hover_ >= kHoverObject && hover_ < kHoverObject + kObjectCount) {
        host_.open_object(hover_ - kHoverObject);
        return;
    }
    if (hover_ < kHoverHotSpot || hover_ >= kHoverHotSpot + kHotSpotCount) return;
    const HotSpotEntry& e = content_.hotSpots.entries[hover_ - kHoverHotSpot];
    if (!is_active(e, settings_.panoramaCount)) return;

    std::string name = e.name;
    if (name.empty() && e.target <= static_cast<int>(names_.size())) name = names_[e.target - 1];
    // The hot spot's own target comes first, then each additional way whose target is a panorama
    // of the tour.
    std::vector<WayChoice> choices{{name, e.target, e.arrivalYaw}};
    for (const AdditionalWay& w : e.ways)
        if (w.target >= 1 && w.target <= settings_.panoramaCount)
            choices.push_back({w.name, w.target, w.yaw});

    WayChoice destination = choices.front();
    if (choices.size() > 1) {
        // With several ways, the view stops moving and the tour clock resets before the host asks
        // which way to take.
        nav_.command = Command::None;
        view_.moving = false;
        view_.dragDx = view_.dragDy = 0;
        tour_.clock = 0;
        const std::optional<int> chosen = host_.choose_way(choices, at);
        // No choice, or an index out of range, keeps the current panorama: it is reloaded after
        // 200 ms, with loading_ set during the reload.
        if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(choices.size())) {
            host_.pause_ms(200);
            loading_ = true;
            host_.reload_panorama();
            loading_ = false;
            return;
        }
        destination = choices[*chosen];
    }
    // With dar 0 the view turns right on arrival; other values leave the command as it was.
    if (settings_.dar == 0) nav_.command = Command::TurnRight;
    jump(destination.target, destination.yaw);
    hover_ = kHoverView;
}

}  // namespace tour::player
