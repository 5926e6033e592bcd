// Dirmend's window: the project text in colour, one button and folder label
// per kind of path, and "Load Project", "Save Project", "Exit", "Help".
#pragma once
#include <QWidget>
#include <array>
#include <filesystem>
#include <optional>

#include "pathutil/project_text.h"

// Forward declarations: the header stores only pointers to these Qt widgets.
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tour::widgets {
class GradientButton;
class Prompts;
}  // namespace tour::widgets

namespace tour::pathutil {

// Used as the window title.
inline constexpr const char* kDirmendTitle = "Velmora Virtual Tour Builder, Project Path Utility";
inline constexpr const char* kHelpText =
    "1. Load any Project file\r\n2. Choose and change any path for panoramas, sounds, etc.\r\n"
    "3. Check a result\r\n4. Save the Project";

// Child widgets are created with this window as their Qt parent; the raw pointers below are not
// owning.
class DirmendWindow : public QWidget {
    Q_OBJECT
public:
    // prompts is kept by reference and must outlive the window.
    explicit DirmendWindow(widgets::Prompts& prompts, QWidget* parent = nullptr);

    // What the buttons do, callable by tests.
    void load_project();
    bool open_project(const std::filesystem::path& file);
    void save_project();
    void change_folder(PathKind kind);
    void show_help();

    bool loaded() const { return text_.has_value(); }
    // Null until a project has been loaded.
    const ProjectText* project_text() const { return text_ ? &*text_ : nullptr; }
    QPlainTextEdit* text_box() const { return box_; }
    // Indexed by the kind's enum value, like the button array.
    QLabel* folder_label(PathKind kind) const { return folder_labels_[static_cast<std::size_t>(kind)]; }
    QPushButton* kind_button(PathKind kind) const { return kind_buttons_[static_cast<std::size_t>(kind)]; }
    QLabel* project_label() const { return project_label_; }

private:
    void show_text();
    void show_folders();

    widgets::Prompts& prompts_;
    // Empty until the first successful open_project; a later load replaces it.
    std::optional<ProjectText> text_;
    // The last file loaded or saved; empty before any load.
    std::filesystem::path file_;
    QPlainTextEdit* box_ = nullptr;
    QLabel* project_label_ = nullptr;
    // Filled by the constructor for each kind in kinds(); entries left null otherwise.
    std::array<QPushButton*, kKindCount> kind_buttons_{};
    std::array<QLabel*, kKindCount> folder_labels_{};
};

}  // namespace tour::pathutil
