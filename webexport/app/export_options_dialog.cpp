/*
 * Dialog for the web-export options. The constructor builds the player-mode radios, a grid of
 * lists and colour swatches, the check boxes, a coordinates box bound to the project's panoramas,
 * and the Process/Cancel/Reset buttons, then loads the given settings. set_settings and settings()
 * convert between the widgets and ExportSettings, both passing through sanitized. Coordinate edits
 * are written straight into the project's panorama rows, while Process saves the settings to the
 * file given at construction and accepts. Warnings and colour choices go through the warn and
 * choose_color function members.
 */
#include "webexport/app/export_options_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "project/number_format.h"
#include "project/stored_path.h"
#include "webexport/web_export.h"

namespace tour::webexport {

namespace {

// Colours are kept as 0x00BBGGRR: red in the low byte, so 0x0000FF gives QColor(255, 0, 0); bgr_of
// packs the channels back the same way.
QColor color_of(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
std::uint32_t bgr_of(const QColor& c) {
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

// The chosen colour is shown as an 18-pixel left border of the button, set through a style sheet.
void paint_swatch(QPushButton* button, std::uint32_t bgr) {
    button->setStyleSheet(QString("QPushButton { border-left: 18px solid %1; }").arg(color_of(bgr).name()));
}

// The explicit length means the view need not be null-terminated.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

ExportOptionsDialog::ExportOptionsDialog(const ExportSettings& settings, project::TourProject& project,
                                         std::filesystem::path settings_file, QWidget* parent)
    : QDialog(parent), project_(project), settings_file_(std::move(settings_file)) {
    setWindowTitle("Export FLASH");
    // Every warning and colour pick goes through these two function members, so another message
    // box or picker can be put in without changing the methods that call them.
    warn = [this](const QString& text, const QString& caption) { QMessageBox::warning(this, caption, text); };
    choose_color = [this](const QColor& current) { return QColorDialog::getColor(current, this); };

    auto* layout = new QVBoxLayout(this);
    auto* modes = new QHBoxLayout;
    classic_ = new QRadioButton(" player mode - Classic", this);
    standard_ = new QRadioButton(" player mode - Standard", this);
    modes->addWidget(classic_);
    modes->addWidget(standard_);
    layout->addLayout(modes);

    auto* grid = new QGridLayout;
    int row = 0;
    // With empty_first, index 0 is a blank entry and the item at position n sits at index n + 1;
    // the settings store the raw index, so a stored 0 selects the blank.
    quality_ = add_list(grid, row++, " Select a Quality", segment_quality_items(), true);
    window_size_ = add_list(grid, row++, " Select a Window Size", window_size_items(), true);
    gpu_ = add_list(grid, row++, " Select a GPU mode", gpu_mode_items(), true);
    smooth_quality_ = add_list(grid, row++, " Select smooth quality", smooth_quality_items(), true);
    window_mode_ = add_list(grid, row++, " Select a window mode", window_mode_items(), true);
    align_ = add_list(grid, row++, " Html align mode", alignment_items(), true);
    target_ = add_list(grid, row++, " Flash Player", target_player_items(), true);
    map_zoom_ = add_list(grid, row++, " Yandex map zoom", map_zoom_items(), true);
    map_type_ = add_list(grid, row++, " Defines a map type for the Yandex maps", map_type_items(), true);
    charset_ = add_list(grid, row++, " Charset", charset_items(), true);
    background_button_ = new QPushButton("Choose a color", this);
    cylinder_button_ = new QPushButton("Choose a color", this);
    // The two colour rows continue from the row after the last list.
    grid->addWidget(new QLabel(" Html background color", this), row, 0);
    grid->addWidget(background_button_, row++, 1);
    grid->addWidget(new QLabel(" Cylindrical pano color", this), row, 0);
    grid->addWidget(cylinder_button_, row++, 1);
    layout->addLayout(grid);

    auto* checks = new QGridLayout;
    smooth_ = new QCheckBox("Flash viewer Smooth", this);
    internal_ = new QCheckBox("Add Internal control", this);
    controls_ = new QCheckBox("Show flash controls", this);
    thumbs_ = new QCheckBox("Thumb control On/Off", this);
    full_screen_ = new QCheckBox("Full Screen Mode", this);
    map_ = new QCheckBox(" Add the Yandex maps", this);
    disk_ = new QCheckBox("Playable from the disk (file://)", this);
    disk_->setToolTip("Also writes each picture as a small script, so the page plays when opened from the disk");
    const QCheckBox* boxes[] = {smooth_, internal_, controls_, thumbs_, full_screen_, map_, disk_};
    int k = 0;
    // Boxes fill two columns: box k goes to row k / 2 and column k % 2, so the seventh, disk_,
    // sits alone in row 3, column 0.
    for (const auto* box : boxes) checks->addWidget(const_cast<QCheckBox*>(box), k / 2, k % 2), ++k;
    layout->addLayout(checks);

    auto* coordinates = new QGroupBox(" Set coordinates", this);
    auto* cgrid = new QGridLayout(coordinates);
    panorama_ = new QComboBox(coordinates);
    // Panoramas are numbered from 1, so combo index i - 1 stands for panorama i.
    for (int i = 1; i <= project_.panoramaCount(); ++i)
        panorama_->addItem(q(project::display_name(project_.panorama(i).panoramaFile.str())));
    latitude_ = new QLineEdit(coordinates);
    longitude_ = new QLineEdit(coordinates);
    auto* set = new QPushButton(" Set coordinates", coordinates);
    auto* clear = new QPushButton("Clear", coordinates);
    auto* reset = new QPushButton("Reset", coordinates);
    cgrid->addWidget(panorama_, 0, 0, 1, 3);
    cgrid->addWidget(new QLabel(" Latitude:", coordinates), 1, 0);
    cgrid->addWidget(latitude_, 1, 1, 1, 2);
    cgrid->addWidget(new QLabel(" Longitude:", coordinates), 2, 0);
    cgrid->addWidget(longitude_, 2, 1, 1, 2);
    cgrid->addWidget(set, 3, 0);
    cgrid->addWidget(clear, 3, 1);
    cgrid->addWidget(reset, 3, 2);
    layout->addWidget(coordinates);

    auto* note = new QLabel(q(kSameSizeNote), this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QHBoxLayout;
    process_ = new QPushButton("Process", this);
    auto* cancel = new QPushButton("Cancel", this);
    auto* defaults = new QPushButton("Reset", this);
    // The object name lets this Reset button be found apart from the coordinates box's "Reset".
    defaults->setObjectName("resetSettings");
    buttons->addWidget(process_);
    buttons->addWidget(cancel);
    buttons->addWidget(defaults);
    layout->addLayout(buttons);

    connect(process_, &QPushButton::clicked, this, &ExportOptionsDialog::process);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Reset loads a default-constructed ExportSettings, which set_settings sanitizes like any
    // other input.
    connect(defaults, &QPushButton::clicked, this, [this] { set_settings(ExportSettings{}); });
    connect(thumbs_, &QCheckBox::toggled, this, &ExportOptionsDialog::thumbs_toggled);
    connect(background_button_, &QPushButton::clicked, this, [this] { pick_color(background_, background_button_); });
    connect(cylinder_button_, &QPushButton::clicked, this, [this] { pick_color(cylinder_, cylinder_button_); });
    // The combo's index is turned into a 1-based panorama number; an empty combo reports -1,
    // giving 0, which show_coordinates ignores.
    connect(panorama_, &QComboBox::currentIndexChanged, this, [this](int index) { show_coordinates(index + 1); });
    connect(set, &QPushButton::clicked, this, &ExportOptionsDialog::set_coordinates);
    connect(clear, &QPushButton::clicked, this, [this] {
        latitude_->clear();
        longitude_->clear();
    });
    // This Reset reloads the panorama's stored values, dropping unsaved edits in the two fields.
    connect(reset, &QPushButton::clicked, this, [this] { show_coordinates(panorama_->currentIndex() + 1); });
    set_settings(settings);
    // This fills the fields for the first panorama; with no panoramas it does nothing.
    show_coordinates(1);
}

QComboBox* ExportOptionsDialog::add_list(QGridLayout* grid, int row, const QString& label,
                                         std::span<const std::string_view> items, bool empty_first) {
    auto* box = new QComboBox(this);
    // The object name is the trimmed label, e.g. "Select a Quality"; list() trims its argument the
    // same way to find the box.
    box->setObjectName(label.trimmed());
    if (empty_first) box->addItem(QString());
    for (auto item : items) box->addItem(q(item));
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

QComboBox* ExportOptionsDialog::list(const QString& label) const {
    return findChild<QComboBox*>(label.trimmed());
}

QCheckBox* ExportOptionsDialog::check_box(const QString& text) const {
    // The text must match exactly, leading space included, e.g. " Add the Yandex maps"; the first
    // match is returned, or null when none matches.
    for (auto* box : findChildren<QCheckBox*>())
        if (box->text() == text) return box;
    return nullptr;
}

void ExportOptionsDialog::set_settings(const ExportSettings& in) {
    const ExportSettings s = sanitized(in);
    (s.playerMode == 1 ? standard_ : classic_)->setChecked(true);
    quality_->setCurrentIndex(s.segmentQuality);
    window_size_->setCurrentIndex(s.windowSize);
    gpu_->setCurrentIndex(s.gpuMode);
    smooth_quality_->setCurrentIndex(s.smoothQuality);
    window_mode_->setCurrentIndex(s.windowMode);
    align_->setCurrentIndex(s.alignment);
    target_->setCurrentIndex(s.targetPlayer);
    map_zoom_->setCurrentIndex(s.mapZoom);
    map_type_->setCurrentIndex(s.mapType);
    charset_->setCurrentIndex(s.charset);
    smooth_->setChecked(s.smooth == 1);
    internal_->setChecked(s.internalControl == 1);
    controls_->setChecked(s.flashControls == 1);
    {
        const QSignalBlocker quiet(thumbs_);  // stored settings warn only when the author ticks the box
        // Thumbnails are ticked only with at least 3 panoramas: stored thumbnails = 1 with 2
        // panoramas leaves the box unticked, with no warning because signals are blocked.
        thumbs_->setChecked(s.thumbnails == 1 && project_.panoramaCount() >= 3);
    }
    full_screen_->setChecked(s.fullScreen == 1);
    map_->setChecked(s.map == 1);
    background_ = s.backgroundColor;
    cylinder_ = s.cylinderColor;
    paint_swatch(background_button_, background_);
    paint_swatch(cylinder_button_, cylinder_);
}

ExportSettings ExportOptionsDialog::settings() const {
    ExportSettings s;
    s.playerMode = standard_->isChecked() ? 1 : 0;
    s.segmentQuality = quality_->currentIndex();
    s.windowSize = window_size_->currentIndex();
    s.gpuMode = gpu_->currentIndex();
    s.smoothQuality = smooth_quality_->currentIndex();
    s.windowMode = window_mode_->currentIndex();
    s.alignment = align_->currentIndex();
    s.targetPlayer = target_->currentIndex();
    s.mapZoom = map_zoom_->currentIndex();
    s.mapType = map_type_->currentIndex();
    s.charset = charset_->currentIndex();
    s.smooth = smooth_->isChecked();
    s.internalControl = internal_->isChecked();
    s.flashControls = controls_->isChecked();
    s.thumbnails = thumbs_->isChecked();
    s.fullScreen = full_screen_->isChecked();
    s.map = map_->isChecked();
    s.backgroundColor = background_;
    s.cylinderColor = cylinder_;
    // The result is sanitized again, so widget values out of range never leave the dialog.
    return sanitized(s);
}

// The disk option is not part of ExportSettings: set_settings never changes it, so neither does
// Reset.
bool ExportOptionsDialog::disk_scripts() const { return disk_->isChecked(); }

void ExportOptionsDialog::thumbs_toggled(bool on) {
    // A warning comes only when the box is ticked while the project has fewer than 3 panoramas.
    if (!on || project_.panoramaCount() >= 3) return;
    warn(q(kThumbWarning), "Warning");
    // Blocking signals keeps the untick from calling this slot again.
    const QSignalBlocker quiet(thumbs_);
    thumbs_->setChecked(false);
}

void ExportOptionsDialog::pick_color(std::uint32_t& bgr, QPushButton* swatch) {
    const QColor chosen = choose_color(color_of(bgr));
    // A cancelled colour dialog gives an invalid colour, and the stored value and swatch stay as
    // they were.
    if (!chosen.isValid()) return;
    bgr = bgr_of(chosen);
    paint_swatch(swatch, bgr);
}

void ExportOptionsDialog::show_coordinates(int panorama) {
    // Numbers outside 1..panoramaCount are ignored, including 0 from an empty combo.
    if (panorama < 1 || panorama > project_.panoramaCount()) return;
    const auto& row = project_.panorama(panorama);
    // Values are shown with six decimals through format_fixed6.
    latitude_->setText(q(project::format_fixed6(row.latitude)));
    longitude_->setText(q(project::format_fixed6(row.longitude)));
}

void ExportOptionsDialog::set_coordinates() {
    // With no panoramas the combo's index is -1, giving 0, and the range check returns.
    const int panorama = panorama_->currentIndex() + 1;
    if (panorama < 1 || panorama > project_.panoramaCount()) return;
    auto& row = project_.panorama(panorama);
    row.latitude = project::read_number(latitude_->text().toStdString());
    // The typed text is parsed with read_number and written straight into the project's panorama
    // row.
    row.longitude = project::read_number(longitude_->text().toStdString());
    // Showing the row again puts the parsed values back in the fields in six-decimal form.
    show_coordinates(panorama);
}

void ExportOptionsDialog::process() {
    // A non-empty string from save_settings is an error message; it is shown as a warning, but the
    // dialog is still accepted.
    if (auto e = save_settings(settings_file_, settings()); !e.empty()) warn(QString::fromStdString(e), "Warning");
    accept();
}

}  // namespace tour::webexport
