/*
 * Builds the two slot choosers on a common frame that sizes its parts in dialog units, converted
 * to pixels through the dialog font's average character width and line height, and paints itself
 * grey with white text. choose_at moves the frame to the click, runs it modally and returns the
 * slot whose row button called choose, or nothing when it closed otherwise. The "Del" buttons, the
 * zoom boxes and "Reset Movies" change the project through their chooser and emit project_changed;
 * the movie chooser then re-reads every zoom box from its chooser.
 */
#include "builder/app/slot_chooser_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include "builder/app/builder_prompts.h"
#include "builder/editing/object_texts.h"

namespace tour::builder {

// ---- The common frame --------------------------------------------------------

QRect SlotChooserDialog::Scale::operator()(DialogRect u) const {
    // The conversion itself is the DialogUnits'; this only repackages the result as a QRect.
    const DialogRect p = units.to_pixels(u);
    return {p.x, p.y, p.width, p.height};
}

SlotChooserDialog::SlotChooserDialog(std::string_view title, DialogRect client, QWidget* parent) : QDialog(parent) {
    setWindowTitle(qtext(title));
    setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_MediaPlay));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics metrics(font());
    // At least 1 each, so a font reporting zero cannot shrink every rectangle to nothing.
    toPixels_.units = {std::max(1, metrics.averageCharWidth()), std::max(1, metrics.height())};
    // The units must be set before this line, since the fixed size goes through them.
    setFixedSize(pixels(client).size());
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor::fromRgb(kChooserBackground));
    grey.setColor(QPalette::WindowText, Qt::white);
    setPalette(grey);
}

QPushButton* SlotChooserDialog::add_button(const QString& text, DialogRect units) {
    auto* button = new QPushButton(text, this);
    button->setFlat(true);
    button->setAutoFillBackground(true);
    QPalette light = button->palette();
    light.setColor(QPalette::Button, QColor(0xD8, 0xD8, 0xD8));
    light.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(light);
    button->setGeometry(pixels(units));
    return button;
}

void SlotChooserDialog::choose(int k) {
    chosen_ = k;
    accept();
}

std::optional<int> SlotChooserDialog::choose_at(QPoint screen) {
    // Kept whole on the screen the click was on.
    if (const QScreen* on = QGuiApplication::screenAt(screen)) {
        const QRect area = on->availableGeometry();
        // Keeps the whole dialog inside the available area: with an area from x 0 to 1919 and a
        // dialog 300 wide, a click at 1800 moves to 1619. The inner max keeps the range valid when
        // the dialog is wider than the area, leaving it at the left edge.
        screen.setX(std::clamp(screen.x(), area.left(), std::max(area.left(), area.right() - width())));
        screen.setY(std::clamp(screen.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(screen);
    // Reset before exec, so a reused chooser reports nothing unless a row is chosen this time.
    chosen_.reset();
    exec();
    return chosen_;
}

// ---- Objects -------------------------------------------------------------------

ObjectChooserDialog::ObjectChooserDialog(ObjectChooser& chooser, QWidget* parent)
    : SlotChooserDialog(texts::kObjectChooserTitle, object_chooser::kClient, parent) {
    for (int k = 0; k < kChooserRows; ++k) {
        const auto row = static_cast<std::size_t>(k);
        slots_[row] = add_button(QString::fromStdString(ObjectChooser::slot_caption(k)), in_row(object_chooser::kSlot, k));
        slots_[row]->setToolTip(qtext(texts::kTipAddObject));
        connect(slots_[row], &QPushButton::clicked, this, [this, k] { choose(k); });
        deletes_[row] = add_button(tr("Del"), in_row(object_chooser::kDelete, k));
        deletes_[row]->setToolTip(qtext(texts::kTipDeleteObject));
        // Deletes at once, reports the change and closes with reject, so choose_at returns nothing
        // for a delete.
        connect(deletes_[row], &QPushButton::clicked, this, [this, &chooser, k] {
            chooser.delete_object(k);
            emit project_changed();
            reject();
        });
    }
}

// ---- Movie points ----------------------------------------------------------------

MovieChooserDialog::MovieChooserDialog(MovieChooser& chooser, QWidget* parent)
    : SlotChooserDialog(texts::kMovieChooserTitle, movie_chooser::kClient, parent), chooser_(chooser) {
    for (int k = 0; k < kChooserRows; ++k) {
        const auto row = static_cast<std::size_t>(k);
        slots_[row] = add_button(QString::fromStdString(MovieChooser::slot_caption(k)), in_row(movie_chooser::kSlot, k));
        connect(slots_[row], &QPushButton::clicked, this, [this, k] { choose(k); });

        zooms_[row] = new QCheckBox(tr("Zoom"), this);
        zooms_[row]->setGeometry(pixels(in_row(movie_chooser::kZoom, k)));
        connect(zooms_[row], &QCheckBox::toggled, this, [this, k](bool on) {
            chooser_.set_zoom(k, on);
            // toggled fires on user clicks only here, since show_zooms blocks the boxes' signals
            // while it sets them.
            show_zooms();  // with no panorama selected the box springs back
            emit project_changed();
        });

        deletes_[row] = add_button(tr("Del"), in_row(movie_chooser::kDelete, k));
        connect(deletes_[row], &QPushButton::clicked, this, [this, k] {
            chooser_.delete_point(k);
            show_zooms();
            emit project_changed();
        });
    }
    ok_ = add_button(tr("Ok"), movie_chooser::kOk);
    // Ok closes with reject, so only a point button returns a slot from choose_at.
    connect(ok_, &QPushButton::clicked, this, &QDialog::reject);
    reset_ = add_button(tr("Reset Movies"), movie_chooser::kReset);
    connect(reset_, &QPushButton::clicked, this, [this] {
        chooser_.reset_points();
        show_zooms();
        emit project_changed();
    });
    show_zooms();
}

void MovieChooserDialog::show_zooms() {
    for (int k = 0; k < kChooserRows; ++k) {
        // Without the blocker, setChecked would emit toggled, calling set_zoom and emitting
        // project_changed again for a value read from the chooser itself.
        const QSignalBlocker quiet(zooms_[static_cast<std::size_t>(k)]);
        zooms_[static_cast<std::size_t>(k)]->setChecked(chooser_.zoom(k));
    }
}

}  // namespace tour::builder
