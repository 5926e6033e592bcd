#include "player/app/picture_button.h"

#include <QPainter>

#include "player/app/button_pictures.h"

namespace tour::player {

namespace {

// A form the table does not give falls back to the one it stands for.
QPixmap picture_or(std::string_view name, const QPixmap& otherwise) {
    return name.empty() ? otherwise : button_picture(name);
}

// The picture with `colour` laid over its opaque part only.
QPixmap tinted(const QPixmap& picture, QColor colour) {
    QPixmap out = picture;
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(out.rect(), colour);
    return out;
}

}  // namespace

PictureButton::PictureButton(const PlayerControl& control, QWidget* parent)
    : QAbstractButton(parent),
      id_(control.id),
      on_(button_picture(control.picture)),
      onPressed_(picture_or(control.pressedPicture, on_)),
      offPicture_(picture_or(control.offPicture, on_)),
      offPressed_(picture_or(control.offPressedPicture, offPicture_)) {
    setObjectName(QString("control%1").arg(control.id));
    setToolTip(QString::fromUtf8(control.tooltip.data(), static_cast<qsizetype>(control.tooltip.size())));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::set_off(bool off) {
    if (off_ == off) return;
    off_ = off;
    update();
}

const QPixmap& PictureButton::picture() const {
    if (off_) return isDown() ? offPressed_ : offPicture_;
    return isDown() ? onPressed_ : on_;
}

void PictureButton::paintEvent(QPaintEvent*) {
    const QPixmap& shown = picture();
    if (shown.isNull()) return;  // a missing picture: a blank button
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Held down, the button sinks by a pixel and darkens; under the
    // pointer it brightens; disabled, it greys.
    const int sink = isDown() ? 1 : 0;
    const QRect target = rect().adjusted(sink, sink, sink, sink);
    if (!isEnabled()) p.drawPixmap(target, tinted(shown, QColor(60, 60, 60, 150)));
    else if (isDown()) p.drawPixmap(target, tinted(shown, QColor(0, 0, 0, 80)));
    else if (hovered_) p.drawPixmap(target, tinted(shown, QColor(255, 255, 255, 70)));
    else p.drawPixmap(target, shown);
}

void PictureButton::enterEvent(QEnterEvent* e) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void PictureButton::leaveEvent(QEvent* e) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

}  // namespace tour::player
