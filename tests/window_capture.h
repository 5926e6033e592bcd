// For screenshot tests under Xvfb: shows a window, waits until it is on the
// screen and painted, and grabs what the X server shows of it; saves the
// picture as screenshots/NAME.png in the build folder for a person to look at.
#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <filesystem>

namespace tour::testing {

inline QImage capture_window(QWidget& window) {
    window.show();
    window.raise();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000 && !(window.windowHandle() && window.windowHandle()->isExposed()))
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // Let the first paints reach the server.
    for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    return window.screen()
        ->grabWindow(0, origin.x(), origin.y(), window.width(), window.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline void keep_screenshot(const QImage& shot, const char* name) {
    std::filesystem::create_directories(std::filesystem::path(TOUR_BINARY_DIR) / "screenshots");
    shot.save(QString(TOUR_BINARY_DIR) + "/screenshots/" + name + ".png");
}

// How many pixels in `area` satisfy `test`.
template <class Test>
int count_pixels(const QImage& image, QRect area, Test test) {
    int n = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(QColor(image.pixel(x, y)))) ++n;
    return n;
}

}  // namespace tour::testing
