/*
 * Places an owned window over its owner on the owner's screen and shows it in front.
 * place_owned_window does the arithmetic from the window's outer size, the owner's frame and the
 * screen's usable area.
 */
#include "player/app/owned_windows.h"

#include <QGuiApplication>
#include <QScreen>

#include "player/behaviour/window_placement.h"

namespace tour::player {

namespace {

ScreenRect screen_rect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Room for the caption and borders the desktop adds, which are not known
// before the window is first shown.
constexpr QSize kFrameAllowance(8, 32);

}  // namespace

void show_on_owner_screen(QWidget& window) {
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without an owner, the primary screen's usable area stands in for the owner's frame.
    QRect ownerFrame = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (owner) {
        ownerFrame = owner->frameGeometry();
        // Uses the screen under the middle of the owner's frame, and otherwise the owner's own
        // screen.
        if (QScreen* at = QGuiApplication::screenAt(ownerFrame.center())) screen = at;
        else screen = owner->screen();
    }
    QSize outer = window.frameGeometry().size();
    // Before the first show the frame equals the client size, so a 400 x 300 window is placed as
    // 408 x 332.
    if (outer == window.size()) outer += kFrameAllowance;
    // Without any screen the window is shown where it already is.
    if (screen) {
        const ScreenRect placed = place_owned_window(outer.width(), outer.height(), screen_rect(ownerFrame),
                                                     screen_rect(screen->availableGeometry()));
        window.move(placed.x, placed.y);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace tour::player
