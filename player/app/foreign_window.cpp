/*
 * Queries and adopts X windows owned by another program, using Qt's X11 native interface and raw
 * XCB. embed_in_foreign_window uses foreign_window_size in two ways: to check that the host exists
 * before wrapping it, and then every 500 ms to follow the host's size or to close the widget once
 * the host is gone.
 */
#include "player/app/foreign_window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

namespace tour::player {

QSize foreign_window_size(WId window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return {};
    xcb_connection_t* c = x11->connection();
    // A null reply means the geometry request failed, as it does for a destroyed window. XCB
    // allocates the reply with malloc, so it is freed with std::free.
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, static_cast<xcb_drawable_t>(window)), nullptr);
    if (!g) return {};
    const QSize size(g->width, g->height);
    std::free(g);
    return size;
}

bool embed_in_foreign_window(QWidget& widget, WId host) {
    const QSize size = foreign_window_size(host);
    QWindow* foreign = size.isEmpty() ? nullptr : QWindow::fromWinId(host);
    if (!foreign) return false;
    widget.setWindowFlags(Qt::FramelessWindowHint);
    widget.winId();
    widget.windowHandle()->setParent(foreign);
    widget.setGeometry(0, 0, size.width(), size.height());
    // The host's owner ends the pane by destroying it, or changes its size.
    auto* watch = new QTimer(&widget);
    QObject::connect(watch, &QTimer::timeout, &widget, [&widget, host] {
        const QSize now = foreign_window_size(host);
        if (now.isEmpty()) widget.close();
        else if (now != widget.size()) widget.resize(now);
    });
    watch->start(500);
    return true;
}

}  // namespace tour::player
