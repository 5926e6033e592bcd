#include "player/app/pointer_shapes.h"

#include <QImage>
#include <QPixmap>

#include "assets/assets.h"

namespace tour::player {

namespace {

// A pointer from a .cur resource; its hot spot is stored where an icon
// keeps its planes and bit count (bytes 10..13 of the file).
QCursor load_cursor(const char* name, Qt::CursorShape fallback) {
    const auto bytes = tour::assets::find(name);
    if (bytes.size() < 22) return QCursor(fallback);
    QImage image;
    if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "CUR") || image.isNull())
        return QCursor(fallback);
    const int hx = bytes[10] | (bytes[11] << 8);
    const int hy = bytes[12] | (bytes[13] << 8);
    return QCursor(QPixmap::fromImage(image), hx, hy);
}

}  // namespace

PointerShapes::PointerShapes()
    : arrow_(Qt::ArrowCursor),
      fourWay_(load_cursor("MOVE", Qt::SizeAllCursor)),
      hand_(load_cursor("CURH", Qt::PointingHandCursor)),
      object_(load_cursor("OBJECT", Qt::PointingHandCursor)),
      wait_(load_cursor("WAIT", Qt::WaitCursor)) {}

const QCursor& PointerShapes::shape(PointerShape s) const {
    switch (s) {
        case PointerShape::FourWay: return fourWay_;
        case PointerShape::Hand: return hand_;
        case PointerShape::Object: return object_;
        case PointerShape::Arrow: break;
    }
    return arrow_;
}

}  // namespace tour::player
