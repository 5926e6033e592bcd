// The panorama view window: forwards mouse input to the controller,
// renders a frame on the paint that follows a request, and shows the view
// buffer scaled to its own size with smooth filtering.
#pragma once
#include <QLabel>
#include <QWidget>

#include "player/app/pointer_shapes.h"
#include "player/behaviour/tour_controller.h"
#include "player/render/render_frame.h"

namespace tour::player {

class PanoramaWidget : public QWidget {
    Q_OBJECT
public:
    PanoramaWidget(PanoramaView& view, TourController& controller, const PointerShapes& pointers,
                   QWidget* parent = nullptr);

    // A new frame is rendered on the next paint.
    void request_frame();
    // Takes the controller's frame request, the pointer shape and the label.
    void sync();
    // A screen-saver run hides the pointer whatever it is over.
    void hide_pointer() { pointerHidden_ = true; setCursor(Qt::BlankCursor); }

Q_SIGNALS:
    void frameRendered(const tour::player::FrameResult& result);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void leaveEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    static Point point(const QPointF& p);

    PanoramaView& view_;
    TourController& controller_;
    const PointerShapes& pointers_;
    QLabel* label_;
    bool framePending_ = true;
    int wheel_ = 0;
    bool pointerHidden_ = false;
};

}  // namespace tour::player
