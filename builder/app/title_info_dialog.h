// "Virtual Reality": the tour's title information, a thin shell over
// TitleInfoEditor. "New" empties the boxes, "Ok" stores the six texts.
#pragma once
#include <QDialog>
#include <array>

#include "builder/editing/title_info_editor.h"

class QLineEdit;
class QPushButton;

namespace tour::builder {

class BuilderPrompts;

class TitleInfoDialog : public QDialog {
    Q_OBJECT
public:
    TitleInfoDialog(TitleInfoEditor& editor, BuilderPrompts& prompts, QWidget* parent = nullptr);

    // The controls, for the window tests.
    QLineEdit* box(TitleField field) const { return boxes_[static_cast<std::size_t>(field)]; }
    QPushButton* new_button() const { return new_; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }

private:
    void show_boxes();

    TitleInfoEditor& editor_;
    BuilderPrompts& prompts_;
    std::array<QLineEdit*, kTitleFields> boxes_{};
    QPushButton* new_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace tour::builder
