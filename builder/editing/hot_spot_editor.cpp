/*
 * Implements the hot spot editor, which edits one panorama's hot spot slots directly in the
 * model's project and plays the model's interface sounds. The constructor builds two parallel
 * lists, the display entries and their panorama numbers, skipping the edited panorama, so a list
 * index maps to a project number through targetNumbers_. Every write goes through row(), which
 * calls edit_project() and so marks the project modified. Commands act on slot_ and way_, which
 * the choose methods keep in range.
 */
#include "builder/editing/hot_spot_editor.h"

#include <algorithm>
#include <cstdio>

#include "builder/editing/texts.h"
#include "project/number_format.h"

namespace tour::builder {

using project::HotSpot;
using project::PanoramaItem;

std::string target_entry(int n, std::string_view panorama_file) {
    char number[16];
    // %03d pads to three digits: panorama 4 gives "[004] - ", eight characters, which target_name
    // skips.
    std::snprintf(number, sizeof number, "[%03d] - ", n);
    return number + std::string(project::file_name_part(panorama_file));
}

std::string target_name(std::string_view entry) {
    // An entry of eight characters or fewer has no name after the prefix and gives an empty name.
    if (entry.size() <= 8) return {};
    std::string name(entry.substr(8));
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    return name;
}

HotSpotEditor::HotSpotEditor(BuilderModel& model, const HotSpotPlacement& placement)
    : model_(model), panorama_(placement.panorama), at_(placement.at), imageHeight_(placement.image_height) {
    const auto& project = model_.project();
    for (int n = 1; n <= project.panoramaCount(); ++n) {
        if (n == panorama_) continue;
        targets_.push_back(target_entry(n, project.panorama(n).panoramaFile));
        targetNumbers_.push_back(n);
    }
    // The entry of the panorama before the edited one (the first for panorama 1).
    if (!targets_.empty()) targetIndex_ = std::clamp(panorama_ - 2, 0, static_cast<int>(targets_.size()) - 1);
    model_.play(Cue::Config);
}

PanoramaItem& HotSpotEditor::row() { return model_.edit_project().panorama(panorama_); }
const PanoramaItem& HotSpotEditor::row() const { return model_.project().panorama(panorama_); }

const HotSpot& HotSpotEditor::spot(int slot) const {
    // An out-of-range slot is clamped to 1..kHotSpotSlots rather than rejected, so spot(0) reads
    // slot 1.
    return row().hotSpots[static_cast<std::size_t>(std::clamp(slot, 1, project::kHotSpotSlots) - 1)];
}

void HotSpotEditor::select_target(int index) {
    if (index < 0 || index >= static_cast<int>(targets_.size())) return;
    targetIndex_ = index;
    targetChosen_ = true;
}

int HotSpotEditor::target_panorama() const {
    return targetIndex_ < 0 ? 0 : targetNumbers_[static_cast<std::size_t>(targetIndex_)];
}

std::string HotSpotEditor::strip_file() const {
    // Until select_target is called, the strip shows the edited panorama, even though a default
    // target index is already set.
    const int n = targetChosen_ ? target_panorama() : panorama_;
    return model_.project().panorama(n).panoramaFile;
}

void HotSpotEditor::choose_slot(int slot) {
    if (slot >= 1 && slot <= project::kHotSpotSlots) slot_ = slot;
}

void HotSpotEditor::choose_way(int way) {
    if (way >= 0 && way <= project::kWaysPerHotSpot) way_ = way;
}

std::string HotSpotEditor::way_label(int k) const {
    if (k < 1 || k > project::kWaysPerHotSpot) return {};
    return spot(slot_).ways[static_cast<std::size_t>(k - 1)].name;
}

void HotSpotEditor::choose_arrow(int picture) {
    if (picture < 0 || picture >= kArrowPictures) return;
    row().hotSpots[static_cast<std::size_t>(slot_ - 1)].arrow = picture;
}

void HotSpotEditor::strip_click(int x, int width) { yawBox_ = std::to_string(yaw_of_column(x, width)); }

std::string HotSpotEditor::yaw_pixel_label() const { return " Common Yaw(Pixel) = " + std::to_string(at_.column); }

std::string HotSpotEditor::panorama_label() const {
    return " Common Pano = " + std::string(project::display_name(row().panoramaFile));
}

Messages HotSpotEditor::add() {
    // With no target (a project of one panorama), nothing is written and no sound plays.
    if (targetIndex_ < 0) return {};
    const std::string& entry = targets_[static_cast<std::size_t>(targetIndex_)];
    const int target = target_panorama();
    const std::int32_t yaw = project::read_int(yawBox_);
    if (way_ == 0) {
        // The slot is changed in a copy and written back only after the name is accepted, so a
        // refused name leaves the slot untouched.
        HotSpot spot = row().hotSpots[static_cast<std::size_t>(slot_ - 1)];
        if (!spot.name.set(project::trim_text(nameBox_)))
            return {{MessageIcon::Warning, std::string(project::refusal_reason(project::TextRule::Field)),
                     std::string(texts::kWarning)}};
        spot.column = at_.column;
        // The click row counts from the top, but the slot stores it from the bottom: row 100 of a
        // picture 1000 high is stored as 900.
        spot.rowFromBottom = imageHeight_ - at_.row;
        spot.yaw = yaw;
        spot.target = target;
        row().hotSpots[static_cast<std::size_t>(slot_ - 1)] = spot;
    } else {
        auto& way = row().hotSpots[static_cast<std::size_t>(slot_ - 1)].ways[static_cast<std::size_t>(way_ - 1)];
        way.target = target;
        way.yaw = yaw;
        // An additional way takes its name from the target entry, not from the name box.
        way.name.set(target_name(entry));
    }
    model_.play(Cue::Ok);
    return {};
}

void HotSpotEditor::remove() {
    HotSpot& spot = row().hotSpots[static_cast<std::size_t>(slot_ - 1)];
    spot.column = spot.rowFromBottom = spot.yaw = spot.target = spot.arrow = 0;
    model_.play(Cue::Delete);
}

void HotSpotEditor::clear_all() {
    PanoramaItem& r = row();
    r.hotSpots = {};
    r.pitch = 0;
    r.compass = 0;
    model_.play(Cue::Delete);
}

}  // namespace tour::builder
