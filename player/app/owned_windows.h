// Showing one of the player's own windows (help, about, author): over its
// owner and wholly on the owner's screen, in front.
#pragma once
#include <QWidget>

namespace tour::player {

// The flags of a window with a caption and a system menu (a close button).
inline constexpr Qt::WindowFlags kCaptionWindow =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Shows `window` centred over its parent, moved inside the usable area of
// the screen the parent is on (the primary screen without a parent).
void show_on_owner_screen(QWidget& window);

}  // namespace tour::player
