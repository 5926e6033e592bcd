// What the help window "Navigation help" says: the prose on moving
// around, the pictures of the buttons each with its tooltip, and the
// keyboard table. Plain data; the window only lays it out.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tour::player {

inline constexpr const char* kHelpTitle = "Navigation help";
inline constexpr int kHelpWidth = 530, kHelpHeight = 305;

// The prose, in paragraphs separated by blank lines: dragging and zoom,
// hot spots and multimedia hot spots, the map and the automatic tour,
// the window buttons, F1 and the tooltips.
std::string_view help_prose();

// A button as the help shows it: its picture, the text beside it, and a
// line under it that some buttons have (empty otherwise).
struct HelpButton {
    std::string_view picture;
    std::string text;
    std::string_view note;
};

// The navigation buttons in the help's order: "left", "dleft", "uleft",
// "right", "dright", "uright", "down", "stop", "obj11", "obj1", "fish1",
// "fish2", "fish3", "tour", "sndon", "objexit_e", "objprint_e". The
// player window's buttons carry their tooltips; the object window's two
// carry its captions.
std::vector<HelpButton> help_buttons();

inline constexpr std::string_view kQualityNote = " Draft\\Mixed\\High";
inline constexpr std::string_view kArrowsNote = " Show On/Off transitions Hot Spot";
inline constexpr std::string_view kObjectsNote = " Show On/Off an objects Hot Spot";

struct HelpKey {
    std::string_view key;      // " [left]"
    std::string_view meaning;  // "- moving to the left"
};

inline constexpr std::string_view kKeyboardHeading = " Keyboard control: (buttons):";

// The keyboard table, from " [left]" to " [Alt+F4]".
std::span<const HelpKey> help_keys();

}  // namespace tour::player
