// Another program's X window that the tour shows itself in: the preview
// pane of a screen-saver settings dialog, or the window the screen-saver
// daemon gives its savers.
#pragma once
#include <QSize>
#include <QWidget>

namespace tour::player {

// The size of the X window `window`; an empty size when it does not exist
// (any more) or the display is no X display.
QSize foreign_window_size(WId window);

// Puts `widget` inside `host`, filling it, and closes it when the host
// window goes away. False when there is no such window.
bool embed_in_foreign_window(QWidget& widget, WId host);

}  // namespace tour::player
