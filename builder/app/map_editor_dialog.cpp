/*
 * Shows the tour map in a scroll area beside the panorama list, and turns mouse input on the map
 * into calls on TourMapEditor. MapCanvas paints the picture and one box for each panorama that has
 * a marker. It passes left presses and mouse moves, in canvas coordinates, through its pressed and
 * hovered callbacks. MapEditorDialog turns those positions into viewport coordinates and adds the
 * scroll offset before handing them to the editor. List row r stands for panorama r + 1, and
 * show_selection brings the list and canvas back in line after any change the editor makes.
 */
#include "builder/app/map_editor_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <functional>

#include "builder/editing/texts.h"
#include "builder/editing/tour_map.h"
#include "widgets/shared_image.h"

namespace tour::builder {

namespace {

// The largest map area before scroll bars appear.
constexpr int kAreaWidth = 900, kAreaHeight = 640;

const QColor kPointColour(255, 0, 255);    // as the player's map window draws points
const QColor kCurrentColour(255, 0, 0);    // the panorama selected in the list
const QColor kLabelColour(255, 255, 160);  // the number tag beside a point

}  // namespace

// The map at its own size with a point per placed panorama: the 10 x 10
// box of the player's map window, and the panorama's number beside it.
class MapCanvas : public QWidget {
public:
    // When the picture is empty the canvas takes half the largest area, 450 x 320; otherwise it is
    // exactly the picture's size, so canvas coordinates are picture pixel coordinates.
    MapCanvas(TourMapEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
        picture_ = widgets::shared_image(editor.picture().pixels);
        setFixedSize(picture_.isNull() ? QSize(kAreaWidth / 2, kAreaHeight / 2) : picture_.size());
        // Mouse tracking makes mouseMoveEvent fire with no button held, which the hover title
        // needs.
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
    }

    // The dialog sets both callbacks; each receives a canvas position, and an unset one makes its
    // event do nothing.
    std::function<void(QPoint)> pressed, hovered;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!picture_.isNull()) p.drawImage(0, 0, picture_);
        // Panoramas are numbered from 1 to panorama_count, and one whose marker is empty gets no
        // point.
        for (int n = 1; n <= editor_.panorama_count(); ++n)
            if (auto at = editor_.marker(n)) draw_point(p, n, QPoint(at->x, at->y));
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Only left presses are passed on; toPoint rounds the fractional event position to whole
        // pixels.
        if (e->button() == Qt::LeftButton && pressed) pressed(e->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (hovered) hovered(e->position().toPoint());
    }

private:
    // The marker position is the box's top-left corner, and the box is kMapPointSize pixels
    // square.
    void draw_point(QPainter& p, int n, QPoint corner) {
        const int side = platform::kMapPointSize;
        const QRect box(corner, QSize(side, side));
        // The panorama that editor_.current() names is filled red and every other one magenta.
        p.fillRect(box, n == editor_.current() ? kCurrentColour : kPointColour);
        // A sunken edge: dark above and left, light below and right.
        p.setPen(Qt::darkGray);
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());

        const QString number = QString::number(n);
        QFont font = p.font();
        font.setPixelSize(10);
        p.setFont(font);
        // QRect::right() is left + width - 1. With a 10-pixel side at corner (100, 50),
        // box.right() is 109, so the tag starts at x = 112, is as tall as the box and is 4 pixels
        // wider than the number.
        const QRect tag(box.right() + 3, box.top(), p.fontMetrics().horizontalAdvance(number) + 4, side);
        p.fillRect(tag, kLabelColour);
        p.setPen(Qt::black);
        p.drawText(tag, Qt::AlignCenter, number);
    }

    TourMapEditor& editor_;
    QImage picture_;
};

// Every child starts out parented to the dialog; setWidget below moves canvas_ into the scroll
// area.
MapEditorDialog::MapEditorDialog(TourMapEditor& editor, QWidget* parent)
    : QDialog(parent),
      editor_(editor),
      area_(new QScrollArea(this)),
      canvas_(new MapCanvas(editor, this)),
      list_(new QListWidget(this)),
      clear_(new QPushButton(tr("Clear HotSpots"), this)),
      ok_(new QPushButton(tr("Ok"), this)) {
    setWindowTitle(QString::fromUtf8(texts::kTourMapTitle.data(), static_cast<qsizetype>(texts::kTourMapTitle.size())));
    area_->setWidget(canvas_);
    area_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // frameWidth is one side's frame, so it is doubled to cover both sides.
    const int frame = 2 * area_->frameWidth();
    // The minimum fits the whole map plus frame up to 900 x 640, plus room for a scroll bar each
    // way. With a frame width of 1, a 600 x 400 map gives 602 and 402 plus the bars, while a 1200
    // x 900 map is held to 900 and 640 plus the bars, and it scrolls.
    area_->setMinimumSize(std::min(canvas_->width() + frame, kAreaWidth) + area_->verticalScrollBar()->sizeHint().width(),
                          std::min(canvas_->height() + frame, kAreaHeight) +
                              area_->horizontalScrollBar()->sizeHint().height());
    // The list order matches the panorama numbers, which is why the handlers add 1 to a row and
    // subtract 1 from current().
    for (const std::string& name : editor_.panorama_names()) list_->addItem(QString::fromStdString(name));
    list_->setFixedWidth(200);

    auto* side = new QVBoxLayout;
    side->addWidget(list_, 1);
    side->addWidget(clear_);
    side->addWidget(ok_);
    auto* row = new QHBoxLayout(this);
    row->addWidget(area_, 1);
    row->addLayout(side);

    canvas_->pressed = [this](QPoint at) { map_pressed(at); };
    canvas_->hovered = [this](QPoint at) { map_hovered(at); };
    // A list click only selects and repaints, because the list already shows the clicked row.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        editor_.select(list_->row(item) + 1);
        canvas_->update();
    });
    // Clearing can change the current panorama, so the list row is set again from the editor.
    connect(clear_, &QPushButton::clicked, this, [this] {
        editor_.clear_points();
        show_selection();
    });
    // The editor confirms first, and only then does accept close the dialog.
    connect(ok_, &QPushButton::clicked, this, [this] {
        editor_.confirm();
        accept();
    });
}

QWidget* MapEditorDialog::map_widget() const { return canvas_; }

// The scroll bars' values are the map pixel offset of the viewport's top-left corner.
QPoint MapEditorDialog::scroll() const {
    return {area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value()};
}

// A position on the map in the coordinates of the visible part of it.
QPoint MapEditorDialog::client_position(QPoint on_map) const {
    // With the canvas at the top-left of the viewport and the view scrolled by (50, 30), map point
    // (60, 40) becomes client (10, 10).
    return canvas_->mapTo(area_->viewport(), on_map);
}

void MapEditorDialog::map_pressed(QPoint at) {
    const QPoint client = client_position(at), by = scroll();
    // A false return from click means nothing changed, so the list and canvas are left alone.
    if (!editor_.click({client.x(), client.y()}, {by.x(), by.y()})) return;
    show_selection();
}

void MapEditorDialog::map_hovered(QPoint at) {
    const QPoint client = client_position(at);
    // The hover text replaces the "Tour Map" title set in the constructor.
    setWindowTitle(QString::fromStdString(TourMapEditor::hover_title({client.x(), client.y()})));
}

void MapEditorDialog::show_selection() {
    // Signals from the list are blocked while its row is set from the model. A current() of 0
    // gives row -1, which leaves no row selected.
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(editor_.current() - 1);
    canvas_->update();
}

}  // namespace tour::builder
