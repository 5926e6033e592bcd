// The two small choosers a click on the preview opens when it places an
// object ("Objects") or a movie point ("Movie Points"): grey, at the click,
// with one row per slot laid out in dialog units. Thin shells over
// ObjectChooser and MovieChooser; chosen() is the slot a row's button
// returned, or nothing when the chooser closed otherwise.
#pragma once
#include <QDialog>
#include <array>
#include <optional>
#include <string_view>

#include "builder/editing/slot_choosers.h"

class QCheckBox;
class QPushButton;

namespace tour::builder {

class SlotChooserDialog : public QDialog {
    Q_OBJECT
public:
    std::optional<int> chosen() const { return chosen_; }
    QPushButton* slot_button(int k) const { return slots_[static_cast<std::size_t>(k)]; }
    QPushButton* delete_button(int k) const { return deletes_[static_cast<std::size_t>(k)]; }

    // Shows the chooser with its top-left corner at `screen` (kept on the
    // screen) and waits; the slot chosen, or nothing.
    std::optional<int> choose_at(QPoint screen);

signals:
    // A "Del", "Zoom" or "Reset Movies" changed the project.
    void project_changed();

protected:
    SlotChooserDialog(std::string_view title, DialogRect client, QWidget* parent);
    // A flat button at `units` (dialog units).
    QPushButton* add_button(const QString& text, DialogRect units);
    QRect pixels(DialogRect units) const { return toPixels_(units); }
    void choose(int k);

    std::array<QPushButton*, kChooserRows> slots_{};
    std::array<QPushButton*, kChooserRows> deletes_{};

private:
    struct Scale {
        DialogUnits units;
        QRect operator()(DialogRect u) const;
    } toPixels_;
    std::optional<int> chosen_;
};

// "Objects": "Object - 1" .. "Object - 0" and "Del" per row.
class ObjectChooserDialog : public SlotChooserDialog {
    Q_OBJECT
public:
    ObjectChooserDialog(ObjectChooser& chooser, QWidget* parent = nullptr);
};

// "Movie Points": "Point - 0" .. "Point - 9", "Zoom" and "Del" per row,
// "Ok" and "Reset Movies" below.
class MovieChooserDialog : public SlotChooserDialog {
    Q_OBJECT
public:
    MovieChooserDialog(MovieChooser& chooser, QWidget* parent = nullptr);
    QCheckBox* zoom_box(int k) const { return zooms_[static_cast<std::size_t>(k)]; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* reset_button() const { return reset_; }

private:
    void show_zooms();

    MovieChooser& chooser_;
    std::array<QCheckBox*, kChooserRows> zooms_{};
    QPushButton* ok_ = nullptr;
    QPushButton* reset_ = nullptr;
};

}  // namespace tour::builder
