// "Virtual Tour Hot Spot Editor": the panorama strip, the target list, the
// yaw and name boxes, the seven slots with their arrow pictures and the
// four ways. A thin shell over HotSpotEditor, which writes into the
// project at once: closing the dialog needs no confirmation.
#pragma once
#include <QDialog>
#include <array>

#include "builder/editing/hot_spot_editor.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tour::builder {

class BuilderPrompts;
class PanoramaPictures;

// The strip: the whole panorama squeezed into the dialog's width, 300
// pixels high. A press or a drag reports the column under the mouse.
class PanoramaStrip : public QWidget {
    Q_OBJECT
public:
    explicit PanoramaStrip(QWidget* parent = nullptr);
    void set_picture(const QImage& picture);

signals:
    void column_pressed(int x, int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    int marker_ = -1;
};

class HotSpotEditorDialog : public QDialog {
    Q_OBJECT
public:
    HotSpotEditorDialog(HotSpotEditor& editor, PanoramaPictures& pictures, BuilderPrompts& prompts,
                        QWidget* parent = nullptr);

    // The controls, for the window tests.
    PanoramaStrip* strip() const { return strip_; }
    QListWidget* target_list() const { return targets_; }
    QLineEdit* yaw_box() const { return yaw_; }
    QLineEdit* name_box() const { return name_; }
    QPushButton* add_button() const { return add_; }
    QPushButton* delete_button() const { return delete_; }
    QPushButton* clear_button() const { return clear_; }
    QRadioButton* slot_radio(int slot) const { return slotRadios_[static_cast<std::size_t>(slot - 1)]; }
    QToolButton* arrow_button(int slot) const { return arrows_[static_cast<std::size_t>(slot - 1)]; }
    QRadioButton* way_radio(int way) const { return wayRadios_[static_cast<std::size_t>(way)]; }

signals:
    // The project changed: the main window redraws its preview.
    void project_changed();

private:
    QWidget* build_target_column();
    QWidget* build_edit_column();
    QWidget* build_slot_column();
    QWidget* build_way_group();
    void choose_arrow(int slot);
    void show_target();
    void refresh();
    void show_messages(const Messages& messages);

    HotSpotEditor& editor_;
    PanoramaPictures& pictures_;
    BuilderPrompts& prompts_;
    PanoramaStrip* strip_ = nullptr;
    QListWidget* targets_ = nullptr;
    QLineEdit* yaw_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* clear_ = nullptr;
    std::array<QRadioButton*, project::kHotSpotSlots> slotRadios_{};
    std::array<QToolButton*, project::kHotSpotSlots> arrows_{};
    std::array<QRadioButton*, 4> wayRadios_{};
    std::array<QLabel*, 3> wayLabels_{};
    std::array<QLabel*, 3> wayYaws_{};
};

// "Select Hot Spot Image": 21 flat picture buttons in three columns of
// seven. exec() returns the picture number + 1, or 0 when closed.
class ArrowChooser : public QDialog {
    Q_OBJECT
public:
    explicit ArrowChooser(QWidget* parent = nullptr);
    QToolButton* picture_button(int k) const { return buttons_[static_cast<std::size_t>(k)]; }

private:
    std::array<QToolButton*, kArrowPictures> buttons_{};
};

}  // namespace tour::builder
