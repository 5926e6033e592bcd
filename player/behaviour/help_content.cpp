/*
 * Holds the help window's text as constants and hands it out. The prose comes back as one string
 * view and the keyboard table as a span over a fixed array. The buttons come back as a vector
 * built on each call. A button's text is its row's caption when it has one, and otherwise the
 * tooltip of its control.
 */
#include "player/behaviour/help_content.h"

#include <array>

#include "player/behaviour/picture_panel.h"
#include "player/behaviour/player_controls.h"

namespace tour::player {

namespace {

constexpr std::string_view kProse =
    "Looking around\n"
    "Press the left mouse button in the panorama and drag. The view turns towards the pointer: "
    "slowly while the pointer is near the centre of the view, faster the nearer it comes to the "
    "edges. Let go and the view comes to rest. Zoom in and out with the zoom buttons or the Home "
    "and End keys.\n"
    "\n"
    "Hot spots\n"
    "Red arrows mark the ways to other panoramas. Over an arrow the pointer becomes an open door: "
    "click the right mouse button to go there. Yellow squares mark multimedia hot spots (pictures, "
    "videos, sounds, texts, web pages). Over one the pointer becomes a landscape: click the right "
    "mouse button to open it.\n"
    "\n"
    "Map and automatic tour\n"
    "The tour map shows where each panorama was taken: click a point to go there. The automatic "
    "tour shows the panoramas one after another; a left click in the panorama stops it.\n"
    "\n"
    "Window\n"
    "The full size button fills the screen with the viewer, the same button brings the window "
    "back. F1 opens this help at any time, and every button says what it does when the pointer "
    "rests on it.";

// A row pairs a button picture with the source of its text: either a caption of its own or the
// control whose tooltip it borrows.
struct ButtonRow {
    std::string_view picture;
    // A row with control 0 needs a caption, because a null caption sends the control to
    // control_tooltip.
    int control;  // whose tooltip the row shows; 0 for the object window's buttons
    const char* caption;
    std::string_view note;
};

namespace id = control_id;

// The rows appear in the order the help shows them. The notes are the header's kArrowsNote,
// kObjectsNote and kQualityNote.
constexpr std::array<ButtonRow, 17> kButtons = {{
    {"left", id::kLeft, nullptr, {}},
    {"dleft", id::kPrevious, nullptr, {}},
    {"uleft", id::kZoomOut, nullptr, {}},
    {"right", id::kRight, nullptr, {}},
    {"dright", id::kNext, nullptr, {}},
    {"uright", id::kZoomIn, nullptr, {}},
    {"down", id::kDown, nullptr, {}},
    {"stop", id::kStop, nullptr, {}},
    {"obj11", id::kArrows, nullptr, kArrowsNote},
    {"obj1", id::kObjects, nullptr, kObjectsNote},
    {"fish1", id::kDraft, nullptr, {}},
    {"fish2", id::kMixed, nullptr, {}},
    {"fish3", id::kHigh, nullptr, kQualityNote},
    {"tour", id::kTour, nullptr, {}},
    {"sndon", id::kSound, nullptr, {}},
    {"objexit_e", 0, kObjectExitCaption, {}},
    {"objprint_e", 0, kObjectPrintCaption, {}},
}};

// Eleven rows, which help_keys hands out whole without copying.
constexpr std::array<HelpKey, 11> kKeys = {{
    {" [left]", "- moving to the left"},
    {" [right]", "- moving to the right"},
    {" [Up]", "- moving to the up"},
    {" [Down]", "- moving to the down"},
    {" [Home]", "- Zoom In"},
    {" [End]", "- Zoom Out"},
    {" [PgUp]", "- Go to next panorama"},
    {" [PgDn]", "- Go to previous panorama"},
    {" [space]", "- stop the moving"},
    {" [F2]", "- run auto mode of a virtual tour"},
    {" [Alt+F4]", "- exit"},
}};

}  // namespace

// The view points at a constant with static storage, so it stays valid for the whole run.
std::string_view help_prose() { return kProse; }

std::vector<HelpButton> help_buttons() {
    std::vector<HelpButton> out;
    for (const ButtonRow& row : kButtons)
        out.push_back({row.picture, row.caption ? std::string(row.caption) : control_tooltip(row.control), row.note});
    return out;
}

// The array has static storage, so the returned span stays valid for the program's life.
std::span<const HelpKey> help_keys() { return kKeys; }

}  // namespace tour::player
