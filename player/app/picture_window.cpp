/*
 * Builds the Qt side of an object's picture window. PictureWindow is a fixed-size dialog sized by
 * picture_window_size, and its panel child PicturePanelWidget paints the object's picture wherever
 * its PicturePanel places it, stepping that panel on a timer. The zoom and pan buttons laid over
 * the panel feed PanelButton presses into the same PicturePanel, while Exit closes the dialog,
 * Print goes through print_picture_object and Info opens an InfoWindow. Both PictureWindow and
 * PicturePanelWidget hold a reference to the caller's PictureObject, so that object must outlive
 * the window.
 */
#include "player/app/picture_window.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "player/app/button_pictures.h"
#include "imaging/decode_picture.h"
#include "widgets/gradient_button.h"

namespace tour::player {

namespace {

constexpr QColor kTextColour(255, 255, 0);
constexpr QColor kInfoBackground(192, 192, 192);

// Copies the four fields of a PanelRect into a QRectF so panel geometry can be intersected and
// drawn in Qt terms.
QRectF rect_of(const PanelRect& r) { return {r.x, r.y, r.width, r.height}; }

// The zoom and pan buttons: their picture and what they do, in the order
// they are laid out (two columns beside the text buttons).
struct PictureButton {
    // Also serves as the tool button's object name and the key handed to button_icon.
    const char* picture;
    PanelButton button;
};
// Array order is layout order: entry k goes to column k % 2 and row k / 2, so reordering entries
// moves buttons on screen.
constexpr PictureButton kPictureButtons[] = {
    {"uright", PanelButton::ZoomIn}, {"uleft", PanelButton::ZoomOut}, {"left", PanelButton::Left},
    {"right", PanelButton::Right},   {"up", PanelButton::Up},         {"down", PanelButton::Down},
    {"stop", PanelButton::Stop},     {"dright", PanelButton::Spare},
};

}  // namespace

// Returns a null QImage when decoding fails or gives a non-positive width or height, so callers
// only need to test isNull().
QImage decode_object_picture(std::span<const std::uint8_t> bytes) {
    auto decoded = imaging::decode_picture(bytes, {32, false});
    if (!decoded || decoded->width <= 0 || decoded->height <= 0) return {};
    // This QImage only wraps the decoder's buffer with its stride and does not own it; the copy
    // below gives the result its own pixels, which keeps it valid after the decoded picture is
    // released.
    const QImage view(decoded->data(), decoded->width, decoded->height, static_cast<qsizetype>(decoded->stride),
                      QImage::Format_RGB32);
    return view.copy();
}

PicturePanelWidget::PicturePanelWidget(const PictureObject& object, PanelSize size, QWidget* parent)
    : QFrame(parent),
      object_(object),
      panel_(size, object.picture.width(), object.picture.height(), object.autoMotion) {
    setObjectName("picturePanel");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFixedSize(size.width, size.height);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, object.background);
    colours.setColor(QPalette::WindowText, kTextColour);
    setPalette(colours);
    setAutoFillBackground(true);
    // A tooltip and its style sheet are set only when the object has tooltip text; with none, the
    // panel shows no tooltip at all.
    if (!object.tooltip.isEmpty()) {
        // Rich text wraps; the tooltip keeps to 300 pixels and yellow text.
        setToolTip("<p style='white-space:pre-wrap'>" + object.tooltip.toHtmlEscaped() + "</p>");
        // The tooltip background is the object's own background colour, given by name in the style
        // sheet.
        setStyleSheet(QString("QToolTip { color: yellow; background-color: %1; max-width: 300px; }")
                          .arg(object.background.name()));
    }
    // Every kPanelTickMs the timer advances the panel, which drives the automatic motion and any
    // held zoom or pan.
    connect(&timer_, &QTimer::timeout, this, &PicturePanelWidget::tick);
    timer_.start(kPanelTickMs);
}

void PicturePanelWidget::press(PanelButton button) {
    panel_.press(button);
}

void PicturePanelWidget::tick() {
    const PanelRect before = panel_.picture();
    panel_.tick();
    const PanelRect after = panel_.picture();
    // Repaints only when a tick changed the picture's x, y or width; a tick that changes nothing
    // costs no paint.
    if (before.x != after.x || before.y != after.y || before.width != after.width) update();
}

void PicturePanelWidget::mousePressEvent(QMouseEvent* event) {
    // Only a left button press reaches the panel; the event is still passed to QFrame.
    if (event->button() == Qt::LeftButton) panel_.click();
    QFrame::mousePressEvent(event);
}

// Only the part of the picture inside its area is drawn, taken from the
// matching part of the source, so a zoomed picture costs no more than the
// panel's own pixels.
void PicturePanelWidget::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(rect(), object_.background);
        const QRectF area = rect_of(panel_.area());
        const QRectF shown = rect_of(panel_.picture());
        const QRectF visible = shown.intersected(area);
        if (!visible.isEmpty() && !object_.picture.isNull()) {
            // Worked example: a 800x600 picture shown as a 1600x1200 rect at (-400,-300) in a
            // 400x300 area gives sx = sy = 0.5; the visible part (0,0,400,300) then maps to source
            // (200,150,200,150).
            const double sx = object_.picture.width() / shown.width();
            const double sy = object_.picture.height() / shown.height();
            const QRectF source((visible.x() - shown.x()) * sx, (visible.y() - shown.y()) * sy,
                                visible.width() * sx, visible.height() * sy);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(visible, object_.picture, source);
        }
    }
    QFrame::paintEvent(event);
}

PictureWindow::PictureWindow(const PictureObject& object, int screenWidth, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      object_(object) {
    setObjectName("pictureWindow");
    setWindowTitle(" " + object.name);
    // The dialog gets exactly the panel's size, so the panel placed at 0,0 covers the whole client
    // area.
    const PanelSize size = picture_window_size(screenWidth, object.picture.width(), object.picture.height());
    setFixedSize(size.width, size.height);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, object.background);
    setPalette(colours);
    setAutoFillBackground(true);
    panel_ = new PicturePanelWidget(object, size, this);
    panel_->move(0, 0);
    add_buttons();
}

void PictureWindow::add_buttons() {
    // Text buttons are children of the panel, so they sit over the picture in its left column,
    // 52x20 each.
    const auto text_button = [this](const char* caption, const char* name, int y) {
        auto* b = new widgets::GradientButton(caption, panel_, 8);
        b->setObjectName(name);
        b->setGeometry(3, y, 52, 20);
        return b;
    };
    connect(text_button(kObjectExitCaption, "objexit_e", 3), &QPushButton::clicked, this, &QDialog::accept);
    // Print takes y 24 only when printing is offered, and Info stays at y 45 either way, so its
    // place does not depend on Print.
    if (object_.printing)
        connect(text_button(kObjectPrintCaption, "objprint_e", 24), &QPushButton::clicked, this, &PictureWindow::print);
    if (!object_.longText.isEmpty())
        connect(text_button(kObjectInfoCaption, "objtext_e", 45), &QPushButton::clicked, this, &PictureWindow::show_info);

    int k = 0;
    for (const PictureButton& pb : kPictureButtons) {
        auto* b = new QToolButton(panel_);
        b->setObjectName(pb.picture);
        b->setIcon(button_icon(pb.picture));
        b->setIconSize(QSize(16, 16));
        // Example: k = 5 ("down") lands at x = 58 + 21 = 79, y = 3 + 2 * 23 = 49.
        b->setGeometry(58 + (k % 2) * 21, 3 + (k / 2) * 23, 20, 22);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        // The PanelButton is captured by value, so each lambda keeps its own button after the loop
        // moves on.
        connect(b, &QToolButton::clicked, this, [this, button = pb.button] { panel_->press(button); });
        ++k;
    }
}

void PictureWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("printDialog");
    // Prints only when the dialog is accepted; the bool from print_picture_object is not used
    // here.
    if (dialog.exec() == QDialog::Accepted) print_picture_object(printer, object_);
}

void PictureWindow::show_info() {
    // The info window runs modally on the stack and is gone once exec returns.
    InfoWindow info(object_.name, object_.longText, this);
    info.exec();
}

InfoWindow::InfoWindow(const QString& name, const QString& text, QWidget* owner) : QDialog(owner) {
    setObjectName("infoWindow");
    setWindowTitle(" " + name);
    resize(520, 420);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kInfoBackground);
    colours.setColor(QPalette::Base, kInfoBackground);
    setPalette(colours);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(name, this);
    title->setObjectName("infoName");
    QFont titleFont("Times New Roman", 25);
    titleFont.setStyleHint(QFont::Serif);
    title->setFont(titleFont);
    title->setWordWrap(true);
    column->addWidget(title);
    auto* body = new QPlainTextEdit(text, this);
    body->setObjectName("infoText");
    body->setReadOnly(true);
    body->setFrameStyle(QFrame::NoFrame);
    QFont bodyFont("Arial", 12);
    bodyFont.setStyleHint(QFont::SansSerif);
    body->setFont(bodyFont);
    // The text box gets the same palette, so its Base colour is the grey and not the style's
    // white.
    body->setPalette(colours);
    column->addWidget(body, 1);
}

bool print_picture_object(QPrinter& printer, const PictureObject& object) {
    printer.setDocName("The Velmora Object");
    QPainter painter;
    // Returns false at once when the painter cannot begin on the printer, and nothing is printed.
    if (!painter.begin(&printer)) return false;
    // The page rect is in device pixels at the printer's resolution, so every size below is in
    // printer pixels.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double width = page.width(), height = page.height();
    double y = 0;

    QFont heading("Times New Roman", 18, QFont::Bold);
    heading.setStyleHint(QFont::Serif);
    painter.setFont(heading);
    // The heading's height is measured with wrapping at the page width, so a long name pushes
    // everything below it down.
    const QRectF headingRect = painter.boundingRect(QRectF(0, 0, width, height), Qt::TextWordWrap, object.name);
    painter.drawText(QRectF(0, 0, width, headingRect.height()), Qt::TextWordWrap, object.name);
    y += headingRect.height() + height * 0.02;

    if (!object.picture.isNull()) {
        // As wide as the page, at most six tenths of its height.
        const double scale = std::min(width / object.picture.width(), height * 0.6 / object.picture.height());
        const QRectF target((width - object.picture.width() * scale) / 2, y, object.picture.width() * scale,
                            object.picture.height() * scale);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, object.picture);
        y += target.height() + height * 0.03;
    }

    // The long text flows on over as many pages as it needs.
    QTextDocument text;
    // Setting the layout's paint device to the printer makes line breaks and text height follow
    // printer metrics, not the screen's.
    text.documentLayout()->setPaintDevice(&printer);
    QFont body("Times New Roman", 11);
    body.setStyleHint(QFont::Serif);
    text.setDefaultFont(body);
    text.setPlainText(object.longText);
    text.setTextWidth(width);
    const double total = text.size().height();
    double done = 0;
    // With empty long text the loop is skipped and only the heading and picture are printed.
    while (!object.longText.isEmpty() && done < total) {
        const double room = height - y;
        painter.save();
        // Translating by y - done makes the document line at `done` land at page row y, and the
        // clip rect admits only the `room` pixels left on this page; later pages start at y 0 with
        // the full height.
        painter.translate(0, y - done);
        text.drawContents(&painter, QRectF(0, done, width, room));
        painter.restore();
        done += room;
        if (done < total) {
            printer.newPage();
            y = 0;
        }
    }
    // The overall result is whether the painter ended cleanly.
    return painter.end();
}

}  // namespace tour::player
