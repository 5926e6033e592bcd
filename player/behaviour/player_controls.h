// The controls of the player's skinned window: each control's identifier,
// the button picture it shows, its tooltip, and for toggles and buttons
// that have them the "off" and pressed forms of the picture. The window, its help window and the tests
// all read the same table.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace tour::player {

// Identifiers of the window's controls. The navigation and quality
// buttons share theirs with the commands (command_id in tour_controller.h).
namespace control_id {
inline constexpr int kZoomOut = 411, kZoomIn = 412, kUp = 413, kDown = 414, kLeft = 415,
                     kRight = 416, kPrevious = 417, kNext = 418, kStop = 419, kDraft = 421,
                     kMixed = 422, kHigh = 423, kInfo = 430, kStatus = 428, kAbout = 437,
                     kTour = 438, kList = 439, kListLabel = 440, kSound = 441, kMinimise = 444,
                     kFullSize = 445, kExit = 446, kMap = 449, kHelp = 451, kAuthor = 454,
                     kObjects = 1427, kArrows = 1428, kTitle = 2502, kLine = 2982,
                     kVideo = 2983, kVolume = 3582;
}

struct PlayerControl {
    int id = 0;
    std::string_view picture;            // empty: not a picture button
    std::string_view tooltip;            // empty: no tooltip
    std::string_view pressedPicture;     // shown while held ("obj11"), or empty
    std::string_view offPicture;         // a toggle's "off" state ("sndoff", "obj2"), or empty
    std::string_view offPressedPicture;  // the "off" state while held ("obj22"), or empty
};

// Every control that has a picture or a tooltip, in the window's order.
std::span<const PlayerControl> player_controls();

// The control `id`, or nullptr.
const PlayerControl* find_control(int id);

// The tooltip of control `id`; empty for a control without one.
std::string control_tooltip(int id);

// The caption above the panorama list (440).
inline constexpr std::string_view kListCaption = "Virtual Tour Panoramas:";

}  // namespace tour::player
