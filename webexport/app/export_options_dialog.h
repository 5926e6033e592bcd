// The export options dialog: the player mode buttons, the option lists,
// the two colours, the check boxes, the map coordinates of each panorama,
// and "Process", "Cancel" and "Reset". "Process" keeps the options in the
// settings record and accepts; nothing is exported after "Cancel".
#pragma once
#include <QDialog>
#include <filesystem>
#include <functional>

#include "project/tour_project.h"
#include "webexport/export_settings.h"

class QButtonGroup;
class QGridLayout;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tour::webexport {

class ExportOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // `project` receives the map coordinates set in the dialog; `settings_file`
    // receives the record when "Process" is pressed.
    ExportOptionsDialog(const ExportSettings& settings, project::TourProject& project,
                        std::filesystem::path settings_file, QWidget* parent = nullptr);

    // The options as the dialog shows them.
    ExportSettings settings() const;
    void set_settings(const ExportSettings& settings);
    // "Playable from the disk": also write the scripts for file:// pages.
    bool disk_scripts() const;

    // Shows a warning; a message box unless a test replaces it.
    std::function<void(const QString& text, const QString& caption)> warn;
    // Asks for a colour; a colour dialog unless a test replaces it.
    std::function<QColor(const QColor& current)> choose_color;

    QPushButton* process_button() const { return process_; }
    QComboBox* list(const QString& label) const;
    QCheckBox* check_box(const QString& text) const;

private:
    QComboBox* add_list(QGridLayout* grid, int row, const QString& label,
                        std::span<const std::string_view> items, bool empty_first);
    void process();
    void thumbs_toggled(bool on);
    void show_coordinates(int panorama);
    void set_coordinates();
    void pick_color(std::uint32_t& bgr, QPushButton* swatch);

    project::TourProject& project_;
    std::filesystem::path settings_file_;
    std::uint32_t background_ = 0xFFFFFF;
    std::uint32_t cylinder_ = 0xFFFFFF;
    QRadioButton* classic_ = nullptr;
    QRadioButton* standard_ = nullptr;
    QComboBox* quality_ = nullptr;
    QComboBox* window_size_ = nullptr;
    QComboBox* gpu_ = nullptr;
    QComboBox* smooth_quality_ = nullptr;
    QComboBox* window_mode_ = nullptr;
    QComboBox* align_ = nullptr;
    QComboBox* target_ = nullptr;
    QComboBox* map_zoom_ = nullptr;
    QComboBox* map_type_ = nullptr;
    QComboBox* charset_ = nullptr;
    QCheckBox* smooth_ = nullptr;
    QCheckBox* internal_ = nullptr;
    QCheckBox* controls_ = nullptr;
    QCheckBox* thumbs_ = nullptr;
    QCheckBox* full_screen_ = nullptr;
    QCheckBox* map_ = nullptr;
    QCheckBox* disk_ = nullptr;
    QPushButton* background_button_ = nullptr;
    QPushButton* cylinder_button_ = nullptr;
    QComboBox* panorama_ = nullptr;
    QLineEdit* latitude_ = nullptr;
    QLineEdit* longitude_ = nullptr;
    QPushButton* process_ = nullptr;
};

}  // namespace tour::webexport
