/*
 * Sizes the picture window and runs its zoom, pan and auto-motion. Press and click set the held
 * button and end auto-motion for good, as only the constructor sets it; each tick repeats the held
 * button's action or else drifts. act, drift and keep_in_bounds change zoom_, px_ and py_, and
 * picture() clamps the resulting offsets into the drawn rectangle.
 */
#include "player/behaviour/picture_panel.h"

#include <algorithm>
#include <cmath>

namespace tour::player {

namespace {

// The range of an edge offset: the zoomed picture still covers the area.
double lowest_offset(double side, double zoom) { return side - zoom * side; }

}  // namespace

std::uint32_t object_window_colour(int ocl) {
    switch (ocl) {
        case 1: return 0x000000;
        case 2: return 0xFFFFFF;
        case 3: return 0x0F1962;  // RGB 15, 25, 98
        case 4: return 0x00FFFF;
        default: return 0x7C7AA7;  // RGB 124, 122, 167
    }
}

PanelSize picture_window_size(int screenWidth, int pictureWidth, int pictureHeight) {
    // Example: a 1000 x 500 picture on a 1280-pixel screen starts at 850 x 680, is landscape with
    // aspect 2 and becomes 850 x 425; a 600 x 900 picture on an 800-pixel screen becomes 350 x
    // 525.
    PanelSize size = screenWidth < 1024 ? PanelSize{560, 525} : PanelSize{850, 680};
    if (pictureWidth <= 0 || pictureHeight <= 0) return size;
    const double aspect = static_cast<double>(pictureWidth) / pictureHeight;
    if (pictureHeight < pictureWidth) size.height = static_cast<int>(std::lround(size.width / aspect));
    else size.width = static_cast<int>(std::lround(aspect * size.height));
    // An extreme aspect can round a side down to 0, so both sides are raised to at least 1.
    size.width = std::max(size.width, 1);
    size.height = std::max(size.height, 1);
    return size;
}

PanelRect fitted_picture(PanelSize panel, int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || panel.width <= 0 || panel.height <= 0) return {};
    // The smaller ratio makes the whole picture fit: an 850 x 425 panel and a 1000 x 400 picture
    // give scale 0.85, so 850 x 340, centred 42.5 down.
    const double scale = std::min(static_cast<double>(panel.width) / pictureWidth,
                                  static_cast<double>(panel.height) / pictureHeight);
    const double w = pictureWidth * scale, h = pictureHeight * scale;
    return {(panel.width - w) / 2, (panel.height - h) / 2, w, h};
}

PicturePanel::PicturePanel(PanelSize panel, int pictureWidth, int pictureHeight, bool autoMotion)
    : area_(fitted_picture(panel, pictureWidth, pictureHeight)), auto_(autoMotion) {}

void PicturePanel::press(PanelButton button) {
    auto_ = false;
    held_ = button;
}

void PicturePanel::click() {
    auto_ = false;
    held_ = PanelButton::None;
}

void PicturePanel::tick() {
    if (held_ != PanelButton::None) act(held_);
    else if (auto_) drift();
}

// At zoom 1 and pan 0 the offset is 0; at zoom 2 on a 100-wide area it is px - 50, so pan 0 keeps
// the enlarged picture centred.
double PicturePanel::offset_x() const { return px_ - 0.5 * (zoom_ * area_.width - area_.width); }
double PicturePanel::offset_y() const { return py_ - 0.5 * (zoom_ * area_.height - area_.height); }

PanelRect PicturePanel::picture() const {
    const double x0 = std::clamp(offset_x(), lowest_offset(area_.width, zoom_), 0.0);
    const double y0 = std::clamp(offset_y(), lowest_offset(area_.height, zoom_), 0.0);
    return {area_.x + x0, area_.y + y0, zoom_ * area_.width, zoom_ * area_.height};
}

void PicturePanel::act(PanelButton button) {
    switch (button) {
        case PanelButton::ZoomIn:
            zoom_ = std::min(zoom_ + kZoomStep, kZoomMax);
            // Reaching either zoom limit releases the button so later ticks stop acting; zoom
            // steps skip keep_in_bounds, and picture() clamps the offsets instead.
            if (zoom_ >= kZoomMax) held_ = PanelButton::None;
            return;
        case PanelButton::ZoomOut:
            zoom_ = std::max(zoom_ - kZoomStep, kZoomMin);
            if (zoom_ <= kZoomMin) held_ = PanelButton::None;
            return;
        case PanelButton::Left: ++px_; break;
        case PanelButton::Right: --px_; break;
        case PanelButton::Up: ++py_; break;
        case PanelButton::Down: --py_; break;
        case PanelButton::Stop: held_ = PanelButton::None; return;
        case PanelButton::Spare:
        case PanelButton::None: return;
    }
    keep_in_bounds();
}

// A pan that brings an edge of the picture to the edge of its area stops
// there: the button is released and the offset stays at the bound (so a
// later zoom does not jump by the steps that showed nothing).
void PicturePanel::keep_in_bounds() {
    const auto bound = [this](int& pan, double offset, double side) {
        const double reach = 0.5 * (zoom_ * side - side);  // |pan| that puts an edge at its bound
        // Example: a 100-wide area at zoom 1.5 gives reach 25, and a pan to 26 makes the offset 1,
        // so the pan is set back to 25. At zoom 1 reach is 0, so any pan step is undone at once
        // and the button released.
        if (offset >= 0.0) pan = static_cast<int>(std::floor(reach));
        else if (offset <= lowest_offset(side, zoom_)) pan = static_cast<int>(std::ceil(-reach));
        else return false;
        return true;
    };
    const bool horizontal = held_ == PanelButton::Left || held_ == PanelButton::Right;
    const bool stopped = horizontal ? bound(px_, offset_x(), area_.width) : bound(py_, offset_y(), area_.height);
    if (stopped) held_ = PanelButton::None;
}

// The auto-motion: zoom in to 2.5, then drift, turning back at the edges.
void PicturePanel::drift() {
    // From zoom 1 this takes about 75 ticks before any panning begins.
    if (zoom_ < kAutoZoomEnd) {
        zoom_ += kAutoZoomStep;
        return;
    }
    px_ += dx_;
    py_ += dy_;
    const auto outside = [this](double offset, double side) {
        return offset < lowest_offset(side, zoom_) || offset > 1.0;
    };
    // The step that crosses the range is kept and only the direction turns back; picture() clamps
    // what is drawn.
    if (outside(offset_x(), area_.width)) dx_ = -dx_;
    if (outside(offset_y(), area_.height)) dy_ = -dy_;
}

}  // namespace tour::player
