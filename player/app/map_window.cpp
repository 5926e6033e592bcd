/*
 * Builds the modal map dialog from a MapCanvas and two scroll bars laid out in a grid. The canvas
 * owns the MapView, one PointFrame per panorama and, for large maps, seven tool buttons. Every
 * change to the view, whether from dragging, a button or a scroll bar, ends in MapCanvas::changed,
 * which moves the point frames, calls the window's scrolled hook to resync the scroll bars and
 * schedules a repaint. A 250 ms timer makes the points blink and redraws the direction wedge
 * around the current point. A click on a point calls the setup's go and closes the dialog when go
 * succeeds.
 */
#include "player/app/map_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <map>

#include "player/app/button_pictures.h"
#include "platform/display_text.h"
#include "player/app/map_painting.h"
#include "player/behaviour/direction_mark.h"

namespace tour::player {

namespace {

constexpr int kMapLine = 64;
constexpr int kMapWedge = 90;
constexpr int kRepaintReach = 100;  // the timer repaints the square P +- 100
constexpr int kTooltipLength = 80;

struct ButtonPlace {
    const char* name;
    int id;
    QPoint at;
};
// Each entry gives a button's object name, the id that button_pressed switches on, and its
// top-left corner in canvas pixels. Every button is 15 x 14, so the columns at x 10, 25 and 40 and
// the rows at y 10, 24 and 38 sit edge to edge.
constexpr ButtonPlace kButtons[] = {
    {"uright", 412, {10, 10}}, {"up", 413, {25, 10}},   {"uleft", 411, {40, 10}}, {"left", 415, {10, 24}},
    {"stop", 419, {25, 24}},   {"right", 416, {40, 24}}, {"down", 414, {25, 38}},
};

// The display text is trimmed and given one trailing space, then cut to 80 characters; a
// 100-character name keeps its first 80 characters and loses the space.
QString tooltip(const std::string& name) {
    return (QString::fromStdString(platform::display_text(name)).trimmed() + " ").left(kTooltipLength);
}

// A panorama's point: a small sunken box that reports a left click.
class PointFrame : public QFrame {
public:
    // With autofill on, the Window colour that set_colour puts in the palette fills the sunken
    // box.
    PointFrame(QWidget* parent, std::function<void()> clicked) : QFrame(parent), clicked_(std::move(clicked)) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
        setAutoFillBackground(true);
        setCursor(Qt::PointingHandCursor);
    }
    void set_colour(Rgb colour) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, qcolor(colour));
        setPalette(palette);
    }

protected:
    // The callback runs on the press itself, not on release; right and middle presses do nothing.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) clicked_();
    }

private:
    std::function<void()> clicked_;
};

// The largest client area that fits on the screen beside the window's
// frame and scroll bars.
MapSize client_size(MapSize map, const QWidget* parent) {
    // Falls back from the parent's screen to the primary screen, and to a 1024 x 768 area when
    // there is no screen at all.
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // kFrame leaves 64 pixels for the frame and the scroll bars. The std::max keeps the upper
    // bound at 100 or more, so it never falls below std::clamp's lower bound. A 3000 x 500 map
    // with 1920 x 1040 of room gets 1856 x 500, and a 60 x 60 map gets 100 x 100.
    constexpr int kFrame = 64;
    return {std::clamp(map.width, 100, std::max(100, room.width() - kFrame)),
            std::clamp(map.height, 100, std::max(100, room.height() - kFrame))};
}

}  // namespace

// The map itself, its points and buttons; scrolling and dragging.
class MapCanvas : public QWidget {
public:
    // setup_ refers to the MapWindowSetup held by the window. The view starts from the full map
    // size, the client size from client_size and the current panorama's corner.
    MapCanvas(const MapWindowSetup& setup, MapSize client, std::function<void(int)> clicked, QWidget* parent)
        : QWidget(parent),
          setup_(setup),
          client_(client),
          view_({setup.map.width(), setup.map.height()}, client, current_corner(setup)) {
        setObjectName("mapCanvas");
        // paintEvent fills the whole rectangle itself, so Qt skips erasing the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (std::size_t i = 0; i < setup.points.size(); ++i) {
            // Panorama numbers are 1-based, so the first point calls clicked(1) and is named
            // point101.
            const int p = static_cast<int>(i) + 1;
            auto* point = new PointFrame(this, [clicked, p] { clicked(p); });
            point->setObjectName(QString("point%1").arg(100 + p));
            point->setToolTip(tooltip(setup.points[i].name));
            // A point whose corner is not on the map stays hidden, but place_points still gives it
            // a geometry.
            point->setVisible(on_map(setup.points[i].corner));
            points_.push_back(point);
        }
        if (has_scroll_buttons({setup.map.width(), setup.map.height()})) add_buttons();
        paint_points();
        connect(&timer_, &QTimer::timeout, this, &MapCanvas::tick);
        timer_.start(250);
    }

    QSize sizeHint() const override { return {client_.width, client_.height}; }
    MapView& view() { return view_; }
    // at() throws std::out_of_range for any p outside 1 to the number of points.
    PointFrame& point(int p) { return *points_.at(static_cast<std::size_t>(p - 1)); }
    QToolButton* button(const QString& name) { return findChild<QToolButton*>(name); }
    // Called after every change of the view (the window sets its scroll bars).
    std::function<void()> scrolled;

    // This is the single path after any change to the view: frames first, then the scroll bars
    // through the hook, then a queued repaint.
    void changed() {
        place_points();
        if (scrolled) scrolled();
        update();
    }

protected:
    // set_client comes first so that actual_size works in the real client area. sized_ makes only
    // the first resize centre the view; later resizes keep the user's position.
    void resizeEvent(QResizeEvent*) override {
        view_.set_client({width(), height()});
        // The window opens centred on the current point, once it has its size.
        if (!sized_) view_.actual_size();
        sized_ = true;
        changed();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), qcolor(kMapWindowBackground));
        const MapPosition o = view_.origin();
        // At zoom 1 the image is drawn unscaled. Otherwise scaled_ caches the smooth scaling and
        // is rebuilt only when the view's picture size changes, so repeated paints at the same
        // zoom reuse it.
        if (view_.zoom() == 1.0f) {
            p.drawImage(o.x, o.y, setup_.map);
        } else {
            const MapSize size = view_.picture_size();
            if (scaled_.size() != QSize(size.width, size.height))
                scaled_ = QPixmap::fromImage(setup_.map.scaled(size.width, size.height, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation));
            p.drawPixmap(o.x, o.y, scaled_);
        }
        if (shows_direction()) {
            const DirectionMark mark = direction_mark(view_.current_centre(), setup_.heading(), kMapLine, kMapWedge);
            paint_direction(p, mark, qcolor(setup_.wedgeColour()), qcolor(kDottedLineGaps));
        }
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        setCursor(Qt::SizeAllCursor);
        dragging_ = true;
        last_ = e->position().toPoint();
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        // A move without the left button held ends the drag for movement purposes, even when the
        // release happened elsewhere.
        if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return;
        const QPoint now = e->position().toPoint();
        // Scrolls by the opposite of the pointer's motion: moving 10 px right and 4 px down calls
        // scroll_by(-10, -4). Updating last_ makes each move add only its own step.
        view_.scroll_by(last_.x() - now.x(), last_.y() - now.y());
        last_ = now;
        changed();
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        dragging_ = false;
        unsetCursor();
    }

private:
    static MapPosition current_corner(const MapWindowSetup& setup) {
        const auto i = static_cast<std::size_t>(setup.current - 1);
        // current is 1-based. A value of 0 or less wraps to a huge size_t and, like a number past
        // the last point, falls back to {-1000, 0}.
        return i < setup.points.size() ? setup.points[i].corner : MapPosition{-1000, 0};
    }

    bool shows_direction() const {
        // paintEvent and tick share this test: the wedge is drawn only when it is enabled, both
        // callbacks are set and the current corner is on the map.
        return setup_.showDirection && setup_.heading && setup_.wedgeColour && on_map(current_corner(setup_));
    }

    void add_buttons() {
        for (const ButtonPlace& b : kButtons) {
            auto* button = new QToolButton(this);
            button->setObjectName(b.name);
            button->setIcon(button_picture(b.name));
            button->setIconSize(QSize(13, 12));
            button->setGeometry(QRect(b.at, QSize(15, 14)));
            button->setCursor(Qt::PointingHandCursor);
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QToolButton::clicked, this, [this, id = b.id] { button_pressed(id); });
        }
    }

    void button_pressed(int id) {
        // 413 and 414 scroll vertically by kButtonStep, 415 and 416 scroll horizontally, 411 fits
        // and 412 returns to actual size. Any other id, which includes "stop"'s 419, returns
        // without calling changed.
        switch (id) {
            case 413: view_.scroll_by(0, -kButtonStep); break;
            case 414: view_.scroll_by(0, kButtonStep); break;
            case 415: view_.scroll_by(-kButtonStep, 0); break;
            case 416: view_.scroll_by(kButtonStep, 0); break;
            case 411: view_.fit(); break;
            case 412: view_.actual_size(); break;
            default: return;  // "stop"
        }
        changed();
    }

    void place_points() {
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const MapRect box = view_.point_box(setup_.points[i].corner);
            points_[i]->setGeometry(box.x, box.y, box.width, box.height);
        }
        // The buttons stay above the points.
        for (QToolButton* b : findChildren<QToolButton*>()) b->raise();
    }

    void paint_points() {
        for (std::size_t i = 0; i < points_.size(); ++i)
            points_[i]->set_colour(point_colour(static_cast<int>(i) + 1 == setup_.current, blink_));
    }

    // Every 250 ms: the points blink and the direction follows the view.
    void tick() {
        // blink_ flips on each tick, so every point's colour alternates at 250 ms intervals.
        blink_ = !blink_;
        paint_points();
        if (!shows_direction()) return;
        const MapPosition c = view_.current_centre();
        // The heading can change while the view stays still, so the 200 x 200 square around the
        // current centre is repainted synchronously on each tick.
        repaint(c.x - kRepaintReach, c.y - kRepaintReach, 2 * kRepaintReach, 2 * kRepaintReach);
    }

    const MapWindowSetup& setup_;
    MapSize client_;
    MapView view_;
    QPixmap scaled_;
    std::vector<PointFrame*> points_;
    QTimer timer_;
    bool blink_ = false;
    bool dragging_ = false;
    bool sized_ = false;
    QPoint last_;
};

// setup_ is moved in before the canvas is built because the canvas keeps a reference to it; setup_
// is declared before canvas_.
MapWindow::MapWindow(MapWindowSetup setup, QWidget* parent) : QDialog(parent), setup_(std::move(setup)) {
    setWindowTitle("Virtual Tour Map");
    setObjectName("mapWindow");
    setModal(true);
    const MapSize client = client_size({setup_.map.width(), setup_.map.height()}, parent);
    canvas_ = new MapCanvas(setup_, client, [this](int p) { point_clicked(p); }, this);
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    vertical_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->setSingleStep(kLineStep);
        bar->setPageStep(kPageStep);
        // A scroll bar value goes to scroll_to and then to changed, which calls update_scroll_bars
        // again. That call blocks signals, so the loop stops there.
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            canvas_->view().scroll_to({horizontal_->value(), vertical_->value()});
            canvas_->changed();
        });
    }
    canvas_->scrolled = [this] { update_scroll_bars(); };
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(canvas_, 0, 0);
    grid->addWidget(vertical_, 0, 1);
    grid->addWidget(horizontal_, 1, 0);
    // The map's own size (as far as the screen allows) beside the scroll bars.
    resize(client.width + vertical_->sizeHint().width(), client.height + horizontal_->sizeHint().height());
    // Sets the first ranges and values from the canvas's view as constructed, before any resize
    // event.
    update_scroll_bars();
}

MapView& MapWindow::view() { return canvas_->view(); }
QFrame& MapWindow::point(int p) { return canvas_->point(p); }
QToolButton* MapWindow::button(const char* name) { return canvas_->button(name); }

void MapWindow::update_scroll_bars() {
    const MapView& view = canvas_->view();
    const MapPosition range = view.scroll_range(), at = view.scroll();
    // Without the blockers, setRange and setValue would fire valueChanged and scroll the view
    // again from half-updated bars.
    const QSignalBlocker h(horizontal_), v(vertical_);
    horizontal_->setRange(0, range.x);
    vertical_->setRange(0, range.y);
    horizontal_->setValue(at.x);
    vertical_->setValue(at.y);
    // A bar with nothing to scroll, with a range of 0, is disabled.
    horizontal_->setEnabled(range.x > 0);
    vertical_->setEnabled(range.y > 0);
}

void MapWindow::point_clicked(int p) {
    // The wait cursor stays while go runs. When go is unset or returns false, the dialog stays
    // open and the cursor is restored.
    setCursor(Qt::WaitCursor);
    if (setup_.go && setup_.go(p)) {
        accept();
        return;
    }
    unsetCursor();
}

}  // namespace tour::player
