// Navigation state: the one movement command that the 20 ms step
// performs, the drag anchor and mouse point, and the tour mode. The
// renderer applies an offset of 0.025 degrees per unit on each frame.
#pragma once
#include <cstdint>

namespace tour::player {

// The movement commands (the turn values are the arrow keys' key codes).
enum class Command : int {
    None = 0,
    Drag = 1,
    Stop = 3,
    TurnLeft = 0x25,
    TurnUp = 0x26,
    TurnRight = 0x27,
    TurnDown = 0x28,
    ZoomIn = 0x10,
    ZoomOut = 0x11,
};

enum class TourMode { Manual, Automatic };

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct NavigationState {
    Command command = Command::None;
    Point mouse;       // view-window client pixels
    Point anchor;      // press position of a drag
    bool useDeltas = false;  // the next frame applies the stored deltas
    bool leftButton = false;
    int speed = 3;     // step speed, copied from SPD while a command runs
    TourMode mode = TourMode::Manual;
};

inline bool is_turn(Command c) {
    return c == Command::TurnLeft || c == Command::TurnRight || c == Command::TurnUp ||
           c == Command::TurnDown;
}
inline bool is_zoom(Command c) { return c == Command::ZoomIn || c == Command::ZoomOut; }

}  // namespace tour::player
