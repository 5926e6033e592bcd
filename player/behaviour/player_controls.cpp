/*
 * Holds the window's controls as one constant table in window order and looks entries up by
 * identifier. The button helper leaves every alternate picture empty; toggle fills the off form
 * and, where given, the pressed forms.
 */
#include "player/behaviour/player_controls.h"

#include <algorithm>
#include <array>

namespace tour::player {

namespace {

namespace id = control_id;

// The list box's tooltip quotes its hint in double quotes.
constexpr std::string_view kListTip = "List of the panoramas, \"One click for choice\"";

constexpr PlayerControl button(int id, std::string_view picture, std::string_view tooltip) {
    return {id, picture, tooltip, {}, {}, {}};
}

// Arguments follow the struct's field order, so the Sound toggle gets sndon, no pressed form and
// sndoff.
constexpr PlayerControl toggle(int id, std::string_view on, std::string_view tooltip, std::string_view onPressed,
                               std::string_view off, std::string_view offPressed = {}) {
    return {id, on, tooltip, onPressed, off, offPressed};
}

// Volume and the list have no picture, the last three have no tooltip, and Objects and Arrows
// share the same pictures, told apart only by identifier.
constexpr std::array kControls = {
    button(id::kMap, "map", "Tour Map"),
    button(id::kTour, "tour", "Start a Tour in automatic mode"),
    button(id::kPrevious, "dleft", "Go to previous panorama"),
    button(id::kNext, "dright", "Go to next panorama"),
    button(id::kZoomIn, "uright", "Zoom In"),
    button(id::kZoomOut, "uleft", "Zoom Out"),
    button(id::kLeft, "left", "Panning Left"),
    button(id::kRight, "right", "Panning Right"),
    button(id::kUp, "up", "Panning Up"),
    button(id::kDown, "down", "Panning Down"),
    button(id::kStop, "stop", "Stop panning/movie"),
    button(id::kVolume, {}, "Set volume of the background MP3 sound"),
    button(id::kDraft, "fish1", "Quality mode: Draft"),
    button(id::kMixed, "fish2", "Quality mode: Mixed"),
    button(id::kHigh, "fish3", "Quality mode: High"),
    button(id::kAbout, "about", "About"),
    toggle(id::kSound, "sndon", "Sound ON/OFF", {}, "sndoff"),
    button(id::kMinimise, "wmin", "Minimize viewer"),
    toggle(id::kFullSize, "wmax", "Full size/Restore", {}, "wrestore"),
    button(id::kExit, "wexit", "Exit"),
    button(id::kAuthor, "os5", "Author of the virtual tour"),
    toggle(id::kObjects, "obj1", "Show virtual tour objects ON/OFF", "obj11", "obj2", "obj22"),
    toggle(id::kArrows, "obj1", "Show virtual tour arrow ON/OFF", "obj11", "obj2", "obj22"),
    button(id::kList, {}, kListTip),
    button(id::kHelp, "os4", "Help"),
    button(id::kTitle, "ttitle", {}),
    button(id::kLine, "LineM", {}),
    button(id::kVideo, "video", {}),
};

}  // namespace

std::span<const PlayerControl> player_controls() { return kControls; }

// Linear scan; identifiers such as kInfo or kStatus that are not in the table give nullptr. The
// pointer refers into the static table, so it stays valid.
const PlayerControl* find_control(int id) {
    const auto* it = std::find_if(kControls.begin(), kControls.end(), [id](const PlayerControl& c) { return c.id == id; });
    return it == kControls.end() ? nullptr : &*it;
}

// An unknown identifier and a control with no tooltip both give an empty string.
std::string control_tooltip(int id) {
    const PlayerControl* control = find_control(id);
    return control ? std::string(control->tooltip) : std::string();
}

}  // namespace tour::player
