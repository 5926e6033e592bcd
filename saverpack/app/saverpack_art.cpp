/*
 * Paints the converter's artwork with QPainter. A shared helper draws a night screen into a given
 * rectangle: sky gradient, stars, moon and hills. The side picture and the icon each frame that
 * screen in their own bezel.
 */
#include "saverpack/app/saverpack_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tour::saverpack {

namespace {

void draw_screen(QPainter& p, QRectF screen) {
    QLinearGradient sky(screen.topLeft(), screen.bottomLeft());
    sky.setColorAt(0.0, QColor(8, 16, 48));
    sky.setColorAt(1.0, QColor(40, 90, 150));
    p.fillRect(screen, sky);
    // Stars at fixed places.
    std::uint32_t x = 2024;
    for (int i = 0; i < 40; ++i) {
        x = x * 1103515245u + 12345u;
        const double sx = screen.left() + (x >> 16) % static_cast<int>(screen.width());
        x = x * 1103515245u + 12345u;
        const double sy = screen.top() + (x >> 16) % static_cast<int>(screen.height() * 0.6);
        p.fillRect(QRectF(sx, sy, 1, 1), QColor(255, 255, 255, 200));
    }
    p.setBrush(QColor(250, 240, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(screen.right() - 24, screen.top() + 20), 9, 9);
    // A panorama's skyline of hills.
    QPainterPath hills;
    hills.moveTo(screen.bottomLeft());
    // The bound just above 1 lets the last step reach the right edge despite rounding in the
    // repeated 0.02 steps. The hill line rises about 28 percent of the screen height, varied by
    // two sine waves.
    for (double t = 0; t <= 1.0001; t += 0.02) {
        const double y = screen.bottom() - screen.height() * (0.28 + 0.1 * std::sin(t * 9) + 0.05 * std::sin(t * 23));
        hills.lineTo(screen.left() + t * screen.width(), y);
    }
    hills.lineTo(screen.bottomRight());
    p.setBrush(QColor(16, 40, 36));
    p.drawPath(hills);
}

}  // namespace

QImage side_picture() {
    QImage image(160, 140, QImage::Format_ARGB32_Premultiplied);
    // The background stays transparent, so only the drawn monitor shows.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The monitor: a dark bezel, the screen, a stand.
    p.setPen(QPen(QColor(30, 30, 34), 2));
    p.setBrush(QColor(62, 64, 72));
    p.drawRoundedRect(QRectF(6, 6, 148, 102), 8, 8);
    draw_screen(p, QRectF(16, 15, 128, 84));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(62, 64, 72));
    p.drawRect(QRectF(70, 108, 20, 16));
    p.drawRoundedRect(QRectF(46, 122, 68, 10), 4, 4);
    return image;
}

QIcon window_icon() {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 28));
    p.drawRoundedRect(QRectF(1, 4, 30, 24), 3, 3);
    // Two rows of five holes, at the top and bottom of the frame, around a small screen.
    for (int i = 0; i < 5; ++i) {  // the perforation
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(3 + i * 6, 6, 3, 2));
        p.drawRect(QRectF(3 + i * 6, 24, 3, 2));
    }
    draw_screen(p, QRectF(4, 10, 24, 12));
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace tour::saverpack
