/*
 * Paints the player window's face, either the skin image at its origin or a dark vertical
 * gradient, and derives the skin image and the window's shape region from the decoded skin and the
 * layout table.
 */
#include "player/app/skin_face.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "assets/skin_layout.h"

namespace tour::player {

SkinFace::SkinFace(QImage skin, QWidget* parent) : QWidget(parent), skin_(std::move(skin)) {
    // The paint below fills the widget each time, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SkinFace::show_skin(bool shown) {
    shown_ = shown;
    update();
}

void SkinFace::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (shown_) {
        p.drawImage(0, 0, skin_);
        return;
    }
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor(0x2A, 0x30, 0x38));
    shade.setColorAt(1, QColor(0x0E, 0x11, 0x15));
    p.fillRect(rect(), shade);
}

QImage skin_image(const SourceImage& skin, int width, int height) {
    if (skin.empty()) {
        QImage plain(width, height, QImage::Format_RGB32);
        plain.fill(QColor(0x4E, 0x58, 0x63));
        return plain;
    }
    // The QImage only wraps the decoded pixels at four bytes per pixel; both returns below produce
    // an image that owns its data.
    const QImage face(reinterpret_cast<const uchar*>(skin.pixels.data()), skin.width, skin.height, skin.width * 4,
                      QImage::Format_RGB32);
    if (skin.width == width && skin.height == height) return face.copy();
    return face.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QRegion skin_region(int layout) {
    // A layout number outside 0..2 falls back to layout 0 rather than indexing past the table.
    const assets::SkinLayout& L = assets::kSkinLayouts[layout >= 0 && layout <= 2 ? layout : 0];
    const QRect outline(L.outline.x, L.outline.y, L.outline.w, L.outline.h);
    if (L.oval) return QRegion(outline, QRegion::Ellipse);
    QPainterPath path;
    // The corner value is halved into the rounded rectangle's radius, and the path is flattened to
    // a polygon because QRegion takes polygons, not curves.
    path.addRoundedRect(outline, L.corner / 2.0, L.corner / 2.0);
    return QRegion(path.toFillPolygon().toPolygon());
}

}  // namespace tour::player
