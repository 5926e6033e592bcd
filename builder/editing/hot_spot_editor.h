// The hot spot editor without its dialog: the seven hot spot slots of one
// panorama, the target list, the current slot and way, the yaw and name
// boxes. It writes straight into the project of the builder model, so
// closing the editor needs no confirmation.
//
// The target list holds every project panorama but the edited one, in
// order, each as "[004] - hall.jpg" (the number and the file name).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "builder/editing/builder_model.h"

namespace tour::builder {

inline constexpr int kArrowPictures = 21;  // "arrow0" .. "arrow20"
inline constexpr int kStripHeight = 300;   // the panorama strip at the top of the dialog

class HotSpotEditor {
public:
    // Opens the editor on a placement from BuilderModel::hot_spot_click();
    // plays the editor's sound.
    HotSpotEditor(BuilderModel& model, const HotSpotPlacement& placement);

    int panorama() const { return panorama_; }
    const project::HotSpot& spot(int slot) const;  // slot 1..7

    // ---- The target list ---------------------------------------------
    const std::vector<std::string>& targets() const { return targets_; }
    int target_index() const { return targetIndex_; }  // -1: none
    void select_target(int index);
    // The panorama number of the selected entry (0: none).
    int target_panorama() const;
    // The file the strip shows: the edited panorama until a target is
    // chosen in the list, then that target.
    std::string strip_file() const;

    // ---- Slots and ways ------------------------------------------------
    int slot() const { return slot_; }  // 1..7
    void choose_slot(int slot);
    int way() const { return way_; }  // 0 main way, 1..3 additional ways
    void choose_way(int way);
    // The label of additional way k (1..3) of the current slot: its target's name.
    std::string way_label(int k) const;
    // Picture k (0..20) for the current slot's arrow.
    void choose_arrow(int picture);

    // ---- Boxes -----------------------------------------------------------
    const std::string& yaw_box() const { return yawBox_; }
    const std::string& name_box() const { return nameBox_; }
    void set_yaw_box(std::string_view text) { yawBox_ = text; }
    void set_name_box(std::string_view text) { nameBox_ = text; }
    // A press or drag on the strip at column x of a strip `width` wide.
    void strip_click(int x, int width);

    // ---- Information labels --------------------------------------------
    std::string yaw_pixel_label() const;  // " Common Yaw(Pixel) = 1234"
    std::string panorama_label() const;   // " Common Pano = hall"

    // ---- Commands --------------------------------------------------------
    // "Add Hot Spot": the main way places the current slot at the click;
    // an additional way only sets that way. Returns a message when the
    // name box holds a text a hot spot name cannot take.
    Messages add();
    // "Del Hot Spot": the current slot's place, yaw, target and arrow are
    // cleared; its name and additional ways stay.
    void remove();
    // " Clear All": every slot, with names and ways, and pitch and compass.
    void clear_all();

private:
    project::PanoramaItem& row();
    const project::PanoramaItem& row() const;

    BuilderModel& model_;
    int panorama_;
    project::PlacedPoint at_;
    int imageHeight_;
    std::vector<std::string> targets_;
    std::vector<int> targetNumbers_;
    int targetIndex_ = -1;
    bool targetChosen_ = false;
    int slot_ = 1;
    int way_ = 0;
    std::string yawBox_ = "0";
    std::string nameBox_;
};

// The target entry of panorama n: "[" + three digits + "] - " + file name.
std::string target_entry(int n, std::string_view panorama_file);
// The name an additional way takes from an entry: from its ninth character
// on, without the extension ("[004] - hall.jpg" gives "hall").
std::string target_name(std::string_view entry);

}  // namespace tour::builder
