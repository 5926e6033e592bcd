/*
 * Shows the panorama view and relays input to TourController. Each mouse, wheel and leave handler
 * passes the event to the controller and then calls sync, which takes the controller's frame
 * request, pointer shape and hover label. A requested frame is emitted as frameRendered at the
 * start of the next paint. The paint then draws view_.buffers.current, flipped vertically and
 * stretched to the widget.
 */
#include "player/app/panorama_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace tour::player {

PanoramaWidget::PanoramaWidget(PanoramaView& view, TourController& controller,
                               const PointerShapes& pointers, QWidget* parent)
    : QWidget(parent), view_(view), controller_(controller), pointers_(pointers),
      label_(new QLabel(this)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    label_->setStyleSheet("background: #ffffe1; color: black; border: 1px solid black; padding: 1px 3px;");
    label_->hide();
}

Point PanoramaWidget::point(const QPointF& p) {
    // Truncates toward zero: 10.7 becomes 10.
    return {static_cast<std::int32_t>(p.x()), static_cast<std::int32_t>(p.y())};
}

void PanoramaWidget::request_frame() {
    // framePending_ stays set until the next paintEvent takes it.
    framePending_ = true;
    update();
}

void PanoramaWidget::sync() {
    if (controller_.take_frame_request()) request_frame();
    // While pointerHidden_ is set, the cursor is blank whatever shape the controller asks for.
    setCursor(pointerHidden_ ? QCursor(Qt::BlankCursor) : pointers_.shape(controller_.pointer_shape()));
    const std::string& text = controller_.hover_label();
    if (text.empty()) {
        label_->hide();
        return;
    }
    label_->setText(QString::fromStdString(text));
    label_->adjustSize();
    const QPoint at = mapFromGlobal(QCursor::pos()) + QPoint(16, 18);
    // Keeps the label inside the right and bottom edges: with an 800-px widget, a 120-px label and
    // the cursor at x 750, x becomes min(766, 680), which is 680.
    label_->move(std::min(at.x(), width() - label_->width()), std::min(at.y(), height() - label_->height()));
    label_->show();
}

void PanoramaWidget::paintEvent(QPaintEvent*) {
    if (framePending_) {
        framePending_ = false;
        // The signal goes out before the buffer is drawn, once per requested frame.
        Q_EMIT frameRendered(RenderFrame(view_));
    }
    const ViewBuffer& buffer = view_.buffers.current;
    // The QImage wraps the buffer's memory without copying, at 4 bytes per pixel, so the buffer
    // must not change before drawImage.
    const QImage image(reinterpret_cast<const uchar*>(buffer.pixels.data()), buffer.width, buffer.height,
                       buffer.width * 4, QImage::Format_RGB32);
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The buffer's first row is the bottom row of the view.
    p.translate(0, height());
    // The negative vertical scale, after translating to the bottom, flips the rows.
    p.scale(static_cast<double>(width()) / buffer.width, -static_cast<double>(height()) / buffer.height);
    p.drawImage(0, 0, image);
}

void PanoramaWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) controller_.left_down(point(e->position()));
    else if (e->button() == Qt::RightButton) controller_.right_down(point(e->position()));
    sync();
}

void PanoramaWidget::mouseMoveEvent(QMouseEvent* e) {
    controller_.mouse_move(point(e->position()), rect().contains(e->position().toPoint()));
    sync();
}

void PanoramaWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) controller_.left_up(point(e->position()));
    sync();
}

void PanoramaWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) controller_.double_click(point(e->position()));
    sync();
}

// One wheel notch (120 units) is one press of Home or End; the small
// steps of a touchpad add up to notches.
void PanoramaWidget::wheelEvent(QWheelEvent* e) {
    // Three deltas of 40 add up to one notch of 120; a delta of -250 gives two notches of -120 and
    // keeps -10 for later.
    wheel_ += e->angleDelta().y();
    while (wheel_ >= 120 || wheel_ <= -120) {
        const int notch = wheel_ > 0 ? 120 : -120;
        controller_.wheel(notch);
        wheel_ -= notch;
    }
    sync();
}

void PanoramaWidget::leaveEvent(QEvent*) {
    // Reports the last cursor position as outside, so the controller can clear hover state.
    controller_.mouse_move(point(mapFromGlobal(QCursor::pos())), false);
    sync();
}

void PanoramaWidget::resizeEvent(QResizeEvent*) {
    // Only the controller is told the new size; Qt repaints after a resize on its own.
    controller_.set_display_size(width(), height());
}

}  // namespace tour::player
