// The object editor ("Object"): the folder and its object files, the path
// box, the preview area (a chosen picture, or a movie while it plays), the
// title, tooltip and main text boxes, the transition lists and the icon.
// A thin shell over ObjectEditor, which stores nothing before "Ok".
#pragma once
#include <QDialog>
#include <array>
#include <functional>

#include "builder/editing/object_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace tour::builder {

class BuilderPrompts;
class MoviePreview;

// How the editor's previews leave the dialog: programs and web pages.
struct PreviewLaunchers {
    // Starts `program` with `arguments` in `folder` without waiting; false
    // when it could not start.
    std::function<bool(const QString& program, const QStringList& arguments, const QString& folder)> start;
};

class ObjectEditorDialog : public QDialog {
    Q_OBJECT
public:
    ObjectEditorDialog(ObjectEditor& editor, BuilderPrompts& prompts, PreviewLaunchers launchers,
                       QWidget* parent = nullptr);

    // The controls, for the window tests.
    QPushButton* browse_button() const { return browse_; }
    QListWidget* file_list() const { return files_; }
    QLineEdit* path_box() const { return path_; }
    QLineEdit* name_box() const { return name_; }
    QPlainTextEdit* text_box() const { return text_; }
    QPlainTextEdit* main_text_box() const { return mainText_; }
    QComboBox* tour_list() const { return tours_; }
    QComboBox* panorama_list() const { return panoramas_; }
    QToolButton* icon_button() const { return icon_; }
    QPushButton* play_button() const { return play_; }
    QPushButton* add_name_button() const { return addName_; }
    QPushButton* add_link_button() const { return addLink_; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }
    QLabel* preview_caption() const { return caption_; }
    QLabel* picture() const { return picture_; }
    MoviePreview* movie() const { return movie_; }

private:
    QWidget* build_file_column();
    QWidget* build_preview_column();
    QWidget* build_text_column();
    void connect_controls();
    void choose_folder();
    void choose_icon();
    void play();
    void show_files();
    void show_boxes();
    void show_preview();
    void show_transition();
    void show_messages(const Messages& messages);

    ObjectEditor& editor_;
    BuilderPrompts& prompts_;
    PreviewLaunchers launchers_;
    bool refreshing_ = false;

    QPushButton* browse_ = nullptr;
    QLabel* folder_ = nullptr;
    QListWidget* files_ = nullptr;
    QLineEdit* path_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPlainTextEdit* mainText_ = nullptr;
    QComboBox* tours_ = nullptr;
    QComboBox* panoramas_ = nullptr;
    QLabel* transition_ = nullptr;
    QToolButton* icon_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* addName_ = nullptr;
    QPushButton* addLink_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* caption_ = nullptr;
    QStackedWidget* previewArea_ = nullptr;
    QLabel* picture_ = nullptr;
    MoviePreview* movie_ = nullptr;
};

// "Choose an image of Object icon": the fifteen object markers as flat
// picture buttons. exec() returns the icon number + 1, or 0 when closed.
class ObjectIconChooser : public QDialog {
    Q_OBJECT
public:
    explicit ObjectIconChooser(QWidget* parent = nullptr);
    QToolButton* icon_button(int k) const { return buttons_[static_cast<std::size_t>(k)]; }

private:
    std::array<QToolButton*, kObjectIcons> buttons_{};
};

}  // namespace tour::builder
