// "Tour Map": the JPEG files of a folder with "Browse", a preview of the
// chosen picture and its size in the title, and "Process", which makes the
// picture the project's map (the map editor opens after it).
#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tour::builder {

class BuilderPrompts;
class TourMapPicker;

class TourMapDialog : public QDialog {
    Q_OBJECT
public:
    TourMapDialog(TourMapPicker& picker, BuilderPrompts& prompts, QWidget* parent = nullptr);

    QListWidget* file_list() const { return files_; }
    QLabel* outcome_label() const { return label_; }
    QPushButton* browse_button() const { return browse_; }
    QPushButton* process_button() const { return process_; }

private:
    void show_files();
    void choose(int row);
    void show_candidate();
    void process();

    TourMapPicker& picker_;
    BuilderPrompts& prompts_;
    QLineEdit* folder_;
    QPushButton* browse_;
    QListWidget* files_;
    QLabel* preview_;
    QLabel* label_;
    QPushButton* process_;
};

}  // namespace tour::builder
