// The picture window of an object: the object's picture on a panel with
// zoom and pan buttons, an automatic motion, the object's tooltip, and the
// "Exit", "Print" and "Info" buttons. The panel's state and its 22 ms
// steps are the behaviour's PicturePanel; this is its Qt face.
#pragma once
#include <QColor>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <span>

#include "player/behaviour/picture_panel.h"

class QPrinter;

namespace tour::player {

// What the picture window shows.
struct PictureObject {
    QImage picture;  // RGB32
    QString name;    // trimmed
    QString tooltip;
    QString longText;
    QColor background;
    bool printing = true;     // the "Print" button is offered
    bool autoMotion = false;  // the panel zooms in and drifts by itself
};

// The object's picture bytes decoded (JPEG, GIF or BMP); a null image when
// they do not decode.
QImage decode_object_picture(std::span<const std::uint8_t> bytes);

// The panel: paints the picture where the PicturePanel puts it, the bands
// beside it in the background colour, and steps the panel every 22 ms.
class PicturePanelWidget : public QFrame {
    Q_OBJECT
public:
    PicturePanelWidget(const PictureObject& object, PanelSize size, QWidget* parent);

    PicturePanel& panel() { return panel_; }
    // A zoom or pan button was clicked.
    void press(PanelButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void tick();

    const PictureObject& object_;
    PicturePanel panel_;
    QTimer timer_;
};

class PictureWindow : public QDialog {
    Q_OBJECT
public:
    // The window for a screen `screenWidth` pixels wide, owned by `owner`.
    PictureWindow(const PictureObject& object, int screenWidth, QWidget* owner);

    PicturePanelWidget& panel() { return *panel_; }
    // "Print": the print dialog, then the picture and its texts.
    void print();
    // "Info": the object's name and long text in a window of their own.
    void show_info();

private:
    void add_buttons();

    const PictureObject& object_;
    PicturePanelWidget* panel_ = nullptr;
};

// The text window of "Info": the name large, the long text below it, on grey.
class InfoWindow : public QDialog {
    Q_OBJECT
public:
    InfoWindow(const QString& name, const QString& text, QWidget* owner);
};

// Prints the object onto `printer`: its name as the heading, the picture
// as large as the page allows, the long text below. False when the
// printer could not begin.
bool print_picture_object(QPrinter& printer, const PictureObject& object);

}  // namespace tour::player
