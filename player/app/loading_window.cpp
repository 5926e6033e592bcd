/*
 * Draws a fixed-size loading dialog on a dark blue background, showing a globe, two lines of text,
 * a fading rule and five cells. A 25 ms timer steps cells_ and repaints. paintEvent takes the
 * globe's step and each cell's level from cells_.
 */
#include "player/app/loading_window.h"

#include <QPainter>
#include <QPainterPath>

namespace tour::player {

namespace {

const QColor kBackground(17, 34, 85);

// The picture of step k: a globe whose meridians turn a quarter step.
void draw_globe(QPainter& p, QRectF box, int k) {
    p.setPen(QPen(QColor(200, 220, 255), 1.5));
    p.setBrush(QColor(40, 90, 170));
    p.drawEllipse(box);
    p.setBrush(Qt::NoBrush);
    for (int m = 0; m < 3; ++m) {
        // The three meridians are spaced four twelfths apart. For k = 0 their phases are 0, 1/3
        // and 2/3, which gives widths of the full box, a third and a third. The last two coincide,
        // so the globe shows its outline plus one narrow ellipse.
        const double phase = (m * 4 + k) / 12.0;  // 0..1 across the globe
        const double w = box.width() * std::abs(0.5 - phase) * 2;
        p.drawEllipse(QRectF(box.center().x() - w / 2, box.top(), w, box.height()));
    }
    p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
}

}  // namespace

LoadingWindow::LoadingWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setWindowTitle("Preparing the data");
    // 270 x 60 dialog units of the system font.
    setFixedSize(405, 98);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    connect(&timer_, &QTimer::timeout, this, [this] {
        cells_.step();
        update();
    });
    timer_.start(25);
}

void LoadingWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    draw_globe(p, QRectF(12, 12, 56, 56), cells_.picture());
    p.setPen(Qt::white);
    p.drawText(QRect(84, 10, 300, 40), Qt::AlignLeft | Qt::AlignVCenter,
               "Please wait.\nLoading the virtual tour.");
    // The line under the text.
    QLinearGradient line(84, 0, 390, 0);
    line.setColorAt(0, QColor(120, 170, 255));
    line.setColorAt(1, kBackground);
    p.fillRect(QRectF(84, 54, 306, 3), line);
    for (int k = 0; k < 5; ++k)
        p.fillRect(QRect(84 + k * 22, 66, 18, 18), QColor(20, cells_.level(k), 195));
}

}  // namespace tour::player
