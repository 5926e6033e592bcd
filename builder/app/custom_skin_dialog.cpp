/*
 * Lets the author pick a custom skin picture from a folder and hands it to the model. show_folder
 * lists the folder's candidate files and drops any earlier choice. Choosing a row decodes the file
 * and previews it upright; the file is recorded in chosen_ only if it decodes to at least 100 by
 * 100 pixels. ok passes chosen_ to the model, while cancel clears the project's custom skin. The
 * constructor opens the model's browse folder, and Browse replaces it with a folder the author
 * picks.
 */
#include "builder/app/custom_skin_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "builder/app/builder_prompts.h"
#include "builder/app/panorama_pictures.h"
#include "builder/editing/builder_model.h"
#include "builder/editing/folder_lists.h"
#include "builder/editing/texts.h"

namespace tour::builder {

namespace {

constexpr int kSkinPreviewWidth = 320, kSkinPreviewHeight = 220;

// A skin picture is stored upside down: the preview shows it upright.
QImage upright_picture(const std::filesystem::path& file) { return decode_picture_file(file).mirrored(false, true); }

// A warning message with the shared warning title, used by both of ok's refusals.
Message warning(const char* text) { return {MessageIcon::Warning, text, std::string(texts::kWarning)}; }

}  // namespace

CustomSkinDialog::CustomSkinDialog(BuilderModel& model, BuilderPrompts& prompts, QWidget* parent)
    : QDialog(parent),
      model_(model),
      prompts_(prompts),
      folderBox_(new QLineEdit(this)),
      files_(new QListWidget(this)),
      preview_(new QLabel(this)),
      size_(new QLabel(this)) {
    setWindowTitle(tr("Choose a custom Skin"));
    folderBox_->setReadOnly(true);
    auto* browse = new QPushButton(tr("Browse"), this);
    preview_->setFixedSize(kSkinPreviewWidth, kSkinPreviewHeight);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);
    auto* note = new QLabel(tr("Choose an image stored as \"vertical reverse\":\nJPG 950x650 Large,\nJPG 935x625 Oval"),
                            this);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(folderBox_, 0, 0);
    grid->addWidget(browse, 0, 1);
    grid->addWidget(files_, 1, 0, 2, 1);
    grid->addWidget(preview_, 1, 1);
    grid->addWidget(size_, 2, 1);
    grid->addWidget(note, 3, 0);
    grid->addWidget(buttons, 3, 1, Qt::AlignBottom);

    connect(browse, &QPushButton::clicked, this, [this] {
        // A cancelled folder choice leaves the current folder and its list untouched.
        if (auto folder = prompts_.choose_folder(this, tr("Select directory"), folder_)) show_folder(*folder);
    });
    connect(files_, &QListWidget::currentRowChanged, this, &CustomSkinDialog::choose);
    connect(buttons, &QDialogButtonBox::accepted, this, &CustomSkinDialog::ok);
    connect(buttons, &QDialogButtonBox::rejected, this, &CustomSkinDialog::cancel);
    show_folder(model_.browse_folder());
}

void CustomSkinDialog::show_folder(const std::filesystem::path& folder) {
    // Any earlier choice belongs to the old folder, so it is dropped before the list is refilled.
    folder_ = folder;
    chosen_.clear();
    folderBox_->setText(qpath(folder));
    files_->clear();
    for (const auto& name : list_custom_skins(folder)) files_->addItem(QString::fromStdString(name));
    preview_->clear();
    size_->clear();
}

void CustomSkinDialog::choose(int row) {
    // Every change of row stops the sounds and clears the choice first, so a failed decode or an
    // emptied list leaves nothing for ok to accept.
    model_.stop_sounds();
    chosen_.clear();
    // The row is -1 when the list is cleared or has no current item.
    if (row < 0) return;
    const auto file = folder_ / files_->item(row)->text().toStdString();
    const QImage picture = upright_picture(file);
    // A picture under 100 pixels on either side is refused like an undecodable one; for example,
    // 950x80 shows the bad-format text and leaves chosen_ empty.
    if (picture.isNull() || picture.width() < 100 || picture.height() < 100) {
        size_->setText(tr("Bad format (or size) of the image"));
        preview_->clear();
        return;
    }
    chosen_ = file;
    size_->setText(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
    // Scaled 4 pixels inside the framed label, keeping the aspect ratio, so a 950x650 skin comes
    // out at about 316x216.
    preview_->setPixmap(QPixmap::fromImage(
        picture.scaled(kSkinPreviewWidth - 4, kSkinPreviewHeight - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void CustomSkinDialog::ok() {
    // An empty list and a list with no valid choice get different warnings, and the dialog stays
    // open in both cases.
    if (files_->count() == 0) {
        prompts_.show(this, warning("Please choose a name of graphic skin."));
        return;
    }
    if (chosen_.empty()) {
        prompts_.show(this, warning("Choose the name of a file in a list of custom skin."));
        return;
    }
    model_.set_custom_skin(chosen_);
    accept();
}

void CustomSkinDialog::cancel() {
    // Cancel removes any custom skin from the project, not only the choice made in this dialog.
    model_.clear_custom_skin();
    chosen_.clear();
    reject();
}

}  // namespace tour::builder
