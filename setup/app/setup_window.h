// The setup window: the picture, the tour's title, the install path, the
// progress bar, and the buttons "Select Folder", "Install Now", "Exit" and,
// when the tour's start file is beside the installer, "Run It".
#pragma once
#include <QDialog>
#include <filesystem>

#include "setup/package_reader.h"

class QFrame;
class QLabel;

namespace tour::widgets {
class GradientButton;
}

namespace tour::setup {

using widgets::GradientButton;
class SetupPrompts;

class SetupWindow : public QDialog {
    Q_OBJECT
public:
    // `package` must be open and sound; `medium` is the folder the installer
    // runs from (where "Run It" finds the tour).
    SetupWindow(const PackageReader& package, std::filesystem::path medium, SetupPrompts& prompts,
                QWidget* parent = nullptr);

    const std::filesystem::path& parent_folder() const { return parent_folder_; }
    QString path_text() const;
    GradientButton* select_button() const { return select_; }
    GradientButton* install_button() const { return install_; }
    GradientButton* exit_button() const { return exit_; }
    GradientButton* run_button() const { return run_; }  // null when absent
    // Progress bar width in pixels (1 when idle).
    int progress_width() const;

    // Closing (Escape, the title bar) waits until an installation has ended.
    void reject() override;

signals:
    // After each installation, whatever its outcome.
    void installation_finished(bool complete);

private:
    void select_folder();
    void install_now();
    void run_it();
    void set_progress(std::uint64_t done, std::uint64_t total);
    void set_busy(bool busy);
    void update_path_label();

    bool busy_ = false;
    const PackageReader& package_;
    std::filesystem::path medium_;
    SetupPrompts& prompts_;
    std::filesystem::path parent_folder_;
    QLabel* path_label_ = nullptr;
    QFrame* bar_ = nullptr;
    GradientButton* select_ = nullptr;
    GradientButton* install_ = nullptr;
    GradientButton* exit_ = nullptr;
    GradientButton* run_ = nullptr;
};

}  // namespace tour::setup
