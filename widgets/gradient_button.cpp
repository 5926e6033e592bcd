/*
 * A push button that paints itself: a top-to-bottom blue gradient in 200 bands, a sunken border
 * and a centred caption, with green colours and the word "Process" while held down. The
 * constructor fixes a serif font, the pointing-hand cursor and focus by Tab only, and paintEvent
 * draws everything from isDown, hasFocus and isEnabled on each repaint.
 */
#include "widgets/gradient_button.h"

#include <QPainter>
#include <cmath>

namespace tour::widgets {

GradientButton::GradientButton(const QString& caption, QWidget* parent, int point_size)
    : QPushButton(caption, parent) {
    QFont font("Times New Roman");
    font.setStyleHint(QFont::Serif);
    font.setPointSize(point_size);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

// Band 0 is (0, 199, 255) and band 199 is (0, 0, 56); pressed, the bands go from (0, 255, 0) to
// (0, 56, 0).
QColor GradientButton::band_colour(int band, bool pressed) {
    if (pressed) return QColor(0, 255 - band, 0);
    return QColor(0, 199 - band, 255 - band);
}

void GradientButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool pressed = isDown();
    const int w = width(), h = height();
    // Each band covers 0.5% of the height; at height 100, band 0 spans 0..1 and band 1 rounds to
    // 1..1 and is skipped, so only every other band is drawn.
    for (int i = 0; i < 200; ++i) {
        int top = static_cast<int>(std::lround(0.005 * h * i));
        int bottom = static_cast<int>(std::lround(0.005 * h * (i + 1)));
        if (bottom > top) p.fillRect(0, top, w + 1, bottom - top, band_colour(i, pressed));
    }
    // The thin sunken border of every button; a deeper one while pressed.
    const QColor shade(0, 0, 0, 150), light(255, 255, 255, 170);
    // The border is drawn one pixel deep normally and two pixels deep while pressed, dark on top
    // and left, light on bottom and right.
    int depth = pressed ? 2 : 1;
    for (int d = 0; d < depth; ++d) {
        p.setPen(shade);
        p.drawLine(d, d, w - 1 - d, d);
        p.drawLine(d, d, d, h - 1 - d);
        p.setPen(light);
        p.drawLine(d, h - 1 - d, w - 1 - d, h - 1 - d);
        p.drawLine(w - 1 - d, d, w - 1 - d, h - 1 - d);
    }
    // The dotted focus frame sits 3 pixels inside the border and is hidden while pressed.
    if (hasFocus() && !pressed) {
        p.setPen(QPen(QColor(255, 255, 255, 120), 1, Qt::DotLine));
        p.drawRect(3, 3, w - 7, h - 7);
    }
    p.setFont(font());
    QColor caption = pressed ? QColor(0, 255, 0) : Qt::white;
    // A disabled button gets a pale blue caption, unless it is shown pressed.
    if (!isEnabled() && !pressed) caption = QColor(170, 190, 215);
    p.setPen(caption);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, pressed ? QStringLiteral("Process") : text());
}

}  // namespace tour::widgets
