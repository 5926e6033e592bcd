/*
 * Lists the JPEG files of the picker's folder, previews the picker's candidate picture and hands
 * "Process" to the picker. Every action goes to TourMapPicker first, and the widgets are then
 * refilled from it: Browse calls browse and then show_files, and a row change calls choose and
 * then show_candidate. The window title, the label and the preview all come from the picker, so
 * the dialog keeps no state beyond its widgets.
 */
#include "builder/app/tour_map_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "builder/app/builder_prompts.h"
#include "widgets/shared_image.h"
#include "builder/editing/texts.h"
#include "builder/editing/tour_map.h"

namespace tour::builder {

namespace {

constexpr int kMapPreviewWidth = 320, kMapPreviewHeight = 240;

// Converts using the view's explicit size, so the view need not end in a zero byte.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

TourMapDialog::TourMapDialog(TourMapPicker& picker, BuilderPrompts& prompts, QWidget* parent)
    : QDialog(parent),
      picker_(picker),
      prompts_(prompts),
      folder_(new QLineEdit(this)),
      browse_(new QPushButton(tr("Browse"), this)),
      files_(new QListWidget(this)),
      preview_(new QLabel(this)),
      label_(new QLabel(this)),
      process_(new QPushButton(tr("Process"), this)) {
    folder_->setReadOnly(true);
    files_->setMinimumWidth(220);
    preview_->setFixedSize(kMapPreviewWidth, kMapPreviewHeight);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);
    process_->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(folder_, 0, 0);
    grid->addWidget(browse_, 0, 1);
    grid->addWidget(files_, 1, 0, 2, 1);
    grid->addWidget(preview_, 1, 1);
    grid->addWidget(label_, 2, 1);
    grid->addWidget(process_, 3, 1, Qt::AlignRight);

    connect(browse_, &QPushButton::clicked, this, [this] {
        auto folder = prompts_.choose_folder(this, text(texts::kSelectDirectory), picker_.folder());
        if (!folder) return;
        picker_.browse(*folder);
        show_files();
    });
    connect(files_, &QListWidget::currentRowChanged, this, &TourMapDialog::choose);
    connect(process_, &QPushButton::clicked, this, &TourMapDialog::process);
    show_files();
    show_candidate();
}

void TourMapDialog::show_files() {
    folder_->setText(qpath(picker_.folder()));
    // Blocks currentRowChanged while the list is rebuilt, so clearing it and selecting the
    // project's map do not call choose and replace the picker's candidate.
    const QSignalBlocker quiet(files_);
    files_->clear();
    for (const std::string& name : picker_.files()) files_->addItem(QString::fromStdString(name));
    // The project's own map is chosen already when it is in the list.
    const auto& chosen = picker_.candidate();
    // Matching by file name is only meaningful when the candidate lies in the folder shown; a map
    // from another folder stays loaded, but no row is selected.
    if (chosen.loaded() && chosen.file.parent_path() == picker_.folder()) {
        const auto found = files_->findItems(qpath(chosen.file.filename()), Qt::MatchExactly);
        if (!found.isEmpty()) files_->setCurrentItem(found.front());
    }
}

void TourMapDialog::choose(int row) {
    // The list reports row -1 when it has no current item, for example right after clear.
    if (row < 0) return;
    picker_.choose(files_->item(row)->text().toStdString());
    show_candidate();
}

void TourMapDialog::show_candidate() {
    setWindowTitle(QString::fromStdString(picker_.title()));
    label_->setText(QString::fromStdString(picker_.label()));
    const MapPicture& map = picker_.candidate();
    if (!map.loaded()) return preview_->setPixmap({});
    // Scaled 4 pixels smaller than the label in each direction, leaving room for the styled frame,
    // and with the aspect ratio kept.
    preview_->setPixmap(QPixmap::fromImage(widgets::shared_image(map.pixels).scaled(
        preview_->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TourMapDialog::process() {
    // A refusal is shown and the dialog stays open; only a process without refusal accepts it.
    if (auto refusal = picker_.process()) return prompts_.show(this, *refusal);
    accept();
}

}  // namespace tour::builder
