// logoconv's window: a folder's JPEG files, the chosen logo's preview and
// status, and "Convert", which saves the logo's strip.
#pragma once
#include <QWidget>
#include <filesystem>
#include <memory>

#include "logo/logo_picture.h"

class QLabel;
class QListWidget;

namespace tour::platform {
class SdlMedia;
}
namespace tour::widgets {
class Prompts;
}

namespace tour::logo {

inline constexpr const char* kLogoTitle = "Orvane Logo Converter Utility";

class LogoPreview;

class LogoWindow : public QWidget {
    Q_OBJECT
public:
    explicit LogoWindow(widgets::Prompts& prompts, QWidget* parent = nullptr);
    ~LogoWindow() override;

    // What the buttons and the list do, callable by tests.
    void browse();
    void show_folder(const std::filesystem::path& folder);
    void choose(int row);
    void convert();
    void show_about();

    const LogoPicture& logo() const { return logo_; }
    QListWidget* file_list() const { return files_; }
    QLabel* status_line() const { return status_; }
    LogoPreview* preview() const { return preview_; }

private:
    widgets::Prompts& prompts_;
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> names_;  // the listed files, in list order
    LogoPicture logo_;
    QListWidget* files_ = nullptr;
    QLabel* status_ = nullptr;
    LogoPreview* preview_ = nullptr;
    std::unique_ptr<platform::SdlMedia> media_;  // the "ok" chime after saving
};

}  // namespace tour::logo
