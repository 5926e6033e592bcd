// "Choose a custom Skin": a folder with "Browse", the JPEG files of the
// folder that have a frame's size, a preview with the size, "Ok" and
// "Cancel" (which removes the project's custom skin).
#pragma once
#include <QDialog>
#include <filesystem>

class QLabel;
class QLineEdit;
class QListWidget;

namespace tour::builder {

class BuilderModel;
class BuilderPrompts;

class CustomSkinDialog : public QDialog {
    Q_OBJECT
public:
    CustomSkinDialog(BuilderModel& model, BuilderPrompts& prompts, QWidget* parent = nullptr);

    void show_folder(const std::filesystem::path& folder);
    QListWidget* file_list() const { return files_; }
    QLabel* size_label() const { return size_; }
    void ok();
    void cancel();

private:
    void choose(int row);

    BuilderModel& model_;
    BuilderPrompts& prompts_;
    std::filesystem::path folder_;
    std::filesystem::path chosen_;
    QLineEdit* folderBox_;
    QListWidget* files_;
    QLabel* preview_;
    QLabel* size_;
};

}  // namespace tour::builder
