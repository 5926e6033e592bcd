/*
 * Paints the installer's artwork with QPainter, needing no image files. setup_picture layers sky,
 * landscape, globe, heading and panels in that order, each drawn over the earlier ones, onto a 700
 * x 570 image; the coordinates below are pixels in that image. setup_icon reuses the globe routine
 * at a small size. Every step uses fixed numbers, including the stars, which come from a seeded
 * sequence, so the picture is the same on every run.
 */
#include "setup/app/setup_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tour::setup {

namespace {

constexpr double kPi = 3.14159265358979323846;

void draw_sky(QPainter& p) {
    // The sky gradient runs down to y = 330, the line where the lake and both ridges end.
    QLinearGradient sky(0, 0, 0, 330);
    sky.setColorAt(0.0, QColor(6, 14, 38));
    sky.setColorAt(0.55, QColor(18, 52, 104));
    sky.setColorAt(1.0, QColor(64, 128, 176));
    p.fillRect(0, 0, kPictureWidth, 330, sky);
    // A low sun glow behind the mountains.
    QRadialGradient glow(QPointF(540, 270), 260);
    // The glow's alpha falls to zero at radius 260, so its edge blends into the sky.
    glow.setColorAt(0.0, QColor(255, 214, 150, 170));
    glow.setColorAt(0.35, QColor(250, 170, 120, 60));
    glow.setColorAt(1.0, QColor(250, 170, 120, 0));
    p.fillRect(0, 0, kPictureWidth, 330, glow);
    // Stars, placed by a fixed sequence so the picture never changes.
    std::uint32_t x = 12345;
    // A linear congruential generator: each call advances x and returns 15 bits, 0 to 32767; the
    // fixed seed 12345 places the stars identically each time.
    auto next = [&x] {
        x = x * 1103515245u + 12345u;
        return (x >> 16) & 0x7fff;
    };
    for (int i = 0; i < 140; ++i) {
        // Stars lie in the top 170 rows only, across the full width.
        int sx = static_cast<int>(next() % kPictureWidth);
        int sy = static_cast<int>(next() % 170);
        // Stars dim with height: at sy = 0 alpha is 60 to 219, at sy = 169 it is 60 - 84 + 0 to
        // 159, so some low stars drop out.
        int alpha = 60 + static_cast<int>(next() % 160) - sy / 2;
        if (alpha <= 0) continue;
        // The bool adds 1 to the width, so roughly one star in nine is two pixels wide.
        p.fillRect(sx, sy, 1 + (next() % 9 == 0), 1, QColor(255, 255, 255, alpha));
    }
}

// A mountain ridge: the sum of a few sines, filled down to `floor`.
void draw_ridge(QPainter& p, double base, double height, double phase, const QColor& top,
                const QColor& bottom, int floor) {
    // The path starts at the floor on the left, traces the crest every 4 pixels, and closes back
    // along the floor.
    QPainterPath ridge;
    ridge.moveTo(0, floor);
    for (int x = 0; x <= kPictureWidth; x += 4) {
        // t spans one full turn over the width, and the frequencies 2, 5 and 11 are whole numbers,
        // so the crest has the same height at both edges.
        double t = x / static_cast<double>(kPictureWidth) * 2 * kPi;
        // The weights 0.55, 0.3 and 0.15 sum to 1, so the crest stays within base ± height.
        double y = base - height * (0.55 * std::sin(2 * t + phase) + 0.3 * std::sin(5 * t + 2 * phase) +
                                    0.15 * std::sin(11 * t + 3 * phase));
        ridge.lineTo(x, y);
    }
    ridge.lineTo(kPictureWidth, floor);
    ridge.closeSubpath();
    // The gradient starts at the highest possible crest, base - height, so the top colour sits at
    // the peaks.
    QLinearGradient fill(0, base - height, 0, floor);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillPath(ridge, fill);
}

void draw_landscape(QPainter& p) {
    // The far ridge is higher and lighter; the nearer, darker ridge is painted over it.
    draw_ridge(p, 245, 42, 0.7, QColor(92, 122, 168), QColor(52, 78, 120), 330);
    draw_ridge(p, 280, 30, 2.1, QColor(36, 58, 96), QColor(20, 34, 62), 330);
    // A lake that mirrors the sky.
    QLinearGradient lake(0, 290, 0, 330);
    lake.setColorAt(0, QColor(70, 120, 170));
    lake.setColorAt(1, QColor(16, 34, 66));
    // The lake covers rows 296 to 329, hiding the ridges' lower edge.
    p.fillRect(0, 296, kPictureWidth, 34, lake);
    p.setPen(QColor(255, 220, 170, 90));
    // Six glints under the sun glow, centred on x = 540, each 5 pixels lower and 12 pixels wider
    // than the last.
    for (int i = 0; i < 6; ++i) p.drawLine(470 - i * 6, 300 + i * 5, 610 + i * 6, 300 + i * 5);
}

// A wire-frame globe: a shaded sphere with meridians and parallels.
void draw_globe(QPainter& p, QPointF centre, double r) {
    // The light centre is moved up and left so the sphere looks lit from the top-left.
    QRadialGradient body(centre + QPointF(-r * 0.35, -r * 0.4), r * 1.4);
    body.setColorAt(0.0, QColor(120, 210, 255));
    body.setColorAt(0.5, QColor(30, 110, 200));
    body.setColorAt(1.0, QColor(8, 30, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // A translucent shadow disc, offset (6, 8), goes down before the sphere so the sphere covers
    // most of it.
    p.drawEllipse(centre + QPointF(6, 8), r, r);
    p.setBrush(body);
    p.drawEllipse(centre, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 240, 255, 150), 1.3));
    for (int k = 1; k < 6; ++k) {  // meridians
        // cos turns negative for k above 3, hence abs; k = 3 gives zero width, a vertical line
        // through the centre.
        double w = r * std::cos(k * kPi / 6);
        p.drawEllipse(centre, std::abs(w), r);
    }
    for (int k = -2; k <= 2; ++k) {  // parallels
        // k from -2 to 2 gives parallels at -60, -30, 0, 30 and 60 degrees, each flattened to 0.18
        // of its width.
        double y = r * std::sin(k * kPi / 6);
        double w = std::sqrt(r * r - y * y);
        p.drawEllipse(QPointF(centre.x(), centre.y() + y), w, w * 0.18);
    }
    // An orbit with an arrow: looking all the way round.
    p.setPen(QPen(QColor(255, 214, 120), 4, Qt::SolidLine, Qt::RoundCap));
    QRectF orbit(centre.x() - r * 1.3, centre.y() - r * 0.38, r * 2.6, r * 0.76);
    // Qt arc angles are in sixteenths of a degree: the arc starts at 200 degrees and sweeps 300
    // counter-clockwise.
    p.drawArc(orbit, 200 * 16, 300 * 16);
    // The arrow head at the end of the arc, along the direction of travel.
    const double a = (200 + 300) * kPi / 180, rx = r * 1.3, ry = r * 0.38;
    // Screen y grows downward while Qt's angles run counter-clockwise, hence the minus before the
    // sine.
    QPointF tip(centre.x() + rx * std::cos(a), centre.y() - ry * std::sin(a));
    // The derivative of the tip's position with respect to the angle, i.e. the direction of travel
    // at the arc's end.
    QPointF along(-rx * std::sin(a), -ry * std::cos(a));
    along /= std::hypot(along.x(), along.y());
    // Rotating the unit direction by 90 degrees gives the head's sideways axis.
    QPointF across(-along.y(), along.x());
    QPainterPath head;
    // The head reaches 12 pixels ahead of the tip, with its base 4 pixels behind and 16 pixels
    // wide.
    head.moveTo(tip + along * 12);
    head.lineTo(tip - along * 4 + across * 8);
    head.lineTo(tip - along * 4 - across * 8);
    head.closeSubpath();
    p.fillPath(head, QColor(255, 214, 120));
    // Highlight.
    QRadialGradient shine(centre + QPointF(-r * 0.4, -r * 0.5), r * 0.5);
    shine.setColorAt(0, QColor(255, 255, 255, 120));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    // The shine is drawn last so it lies over the meridians and the orbit.
    p.drawEllipse(centre, r, r);
}

// Text with a dark drop shadow and a light bevel edge.
void draw_bevelled_text(QPainter& p, const QRect& box, int flags, const QString& text,
                        const QFont& font, const QColor& face) {
    // Three passes: a dark shadow 3 pixels down-right, a pale edge 1 pixel up-left, then the face
    // on top.
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(box.translated(3, 3), flags, text);
    p.setPen(QColor(255, 255, 255, 110));
    p.drawText(box.translated(-1, -1), flags, text);
    p.setPen(face);
    p.drawText(box, flags, text);
}

void draw_heading(QPainter& p) {
    // The serif style hint lets Qt substitute a serif face when the named font is missing.
    QFont big("Times New Roman");
    big.setStyleHint(QFont::Serif);
    big.setPixelSize(58);
    big.setBold(true);
    big.setItalic(true);
    draw_bevelled_text(p, QRect(290, 40, 400, 70), Qt::AlignHCenter | Qt::AlignVCenter,
                       QStringLiteral("Virtual Tour"), big, QColor(235, 245, 255));
    QFont setup("DejaVu Sans");
    setup.setPixelSize(30);
    setup.setBold(true);
    setup.setLetterSpacing(QFont::AbsoluteSpacing, 14);
    draw_bevelled_text(p, QRect(290, 108, 400, 44), Qt::AlignHCenter | Qt::AlignVCenter,
                       QStringLiteral("SETUP"), setup, QColor(255, 214, 120));
    p.setPen(QPen(QColor(255, 214, 120, 180), 2));
    p.drawLine(360, 156, 620, 156);
}

// A bevelled rectangle: a gradient face with a light top-left edge and a
// dark bottom-right edge.
void draw_bevel_panel(QPainter& p, const QRect& r, const QColor& top, const QColor& bottom,
                      int bevel) {
    QLinearGradient face(0, r.top(), 0, r.bottom());
    face.setColorAt(0, top);
    face.setColorAt(1, bottom);
    p.fillRect(r, face);
    for (int i = 0; i < bevel; ++i) {
        // Edge alpha fades inward: light 150, 110, 70 and dark 200, 160, 120 for rings 0, 1 and 2.
        int a = 150 - i * 40;
        p.setPen(QColor(255, 255, 255, a > 0 ? a : 0));
        // Ring i is inset by i pixels on every side, so the rings nest.
        p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
        p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
        p.setPen(QColor(0, 0, 0, 200 - i * 40));
        p.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
        p.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }
}

void draw_panels(QPainter& p) {
    // The band that carries the tour's title.
    draw_bevel_panel(p, QRect(0, 318, kPictureWidth, 46), QColor(110, 150, 196), QColor(58, 92, 140), 2);
    // The control panel below it.
    draw_bevel_panel(p, QRect(0, 364, kPictureWidth, kPictureHeight - 364), QColor(24, 40, 72),
                     QColor(8, 14, 30), 3);
    // An inner sunken box for the three description lines.
    draw_bevel_panel(p, QRect(10, 372, 470, 80), QColor(30, 52, 92), QColor(18, 32, 60), 2);
    QFont small("DejaVu Sans");
    small.setPixelSize(14);
    p.setFont(small);
    const char* lines[] = {"Installs the tour on this computer,",
                           "puts a launcher on the desktop,",
                           "or runs it straight from this disc."};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QColor(255, 214, 120));
        // A gold bullet glyph in a 14-pixel cell ahead of each 22-pixel-spaced line.
        p.drawText(QRect(26, 380 + i * 22, 14, 20), Qt::AlignCenter, QString::fromUtf8("\u25B8"));
        p.setPen(QColor(205, 222, 245));
        p.drawText(QRect(46, 380 + i * 22, 420, 20), Qt::AlignVCenter | Qt::AlignLeft, lines[i]);
    }
}

}  // namespace

QImage setup_picture() {
    // An opaque format, filled black first so any pixel no layer reaches is defined.
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB888);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw_sky(p);
    draw_landscape(p);
    draw_globe(p, QPointF(150, 140), 92);
    draw_heading(p);
    draw_panels(p);
    return picture;
}

QIcon setup_icon() {
    // A transparent background leaves only the globe visible; with r = 24 at (30, 32), the
    // shadow's far edge reaches 30 + 6 + 24 = 60 and 32 + 8 + 24 = 64, inside the 64-pixel square.
    QImage icon(64, 64, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    draw_globe(p, QPointF(30, 32), 24);
    return QIcon(QPixmap::fromImage(icon));
}

}  // namespace tour::setup
