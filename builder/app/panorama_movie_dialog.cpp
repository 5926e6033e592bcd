/*
 * Lets the user pick a movie file from a folder for a panorama's hot spot, preview it, and store
 * or remove it through PanoramaMovieEditor. Each control hands straight to the editor: Browse
 * changes the folder and refills the list, a row change selects a file, and Preview asks the
 * editor for a file to play. Ok accepts only when the editor returns no refusal, Clear removes the
 * movie and closes, and Cancel calls the editor's cancel before rejecting. show_files redraws the
 * folder label, the file list and the current-movie line from the editor, once at construction and
 * after each folder change.
 */
#include "builder/app/panorama_movie_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "builder/app/builder_prompts.h"
#include "builder/app/movie_preview.h"
#include "builder/editing/object_texts.h"

namespace tour::builder {

PanoramaMovieDialog::PanoramaMovieDialog(PanoramaMovieEditor& editor, BuilderPrompts& prompts, QWidget* parent)
    : QDialog(parent), editor_(editor), prompts_(prompts) {
    // The title carries the panorama number, for example " - Panorama 4".
    setWindowTitle(qtext(texts::kMovieDialogTitle) + QStringLiteral(" - Panorama %1").arg(editor_.panorama()));
    browse_ = new QPushButton(tr("Browse"), this);
    folder_ = new QLabel(this);
    files_ = new QListWidget(this);
    files_->setToolTip(qtext(texts::kMovieList) + QStringLiteral(" in a hot spot"));
    files_->setFixedWidth(220);
    current_ = new QLabel(this);
    current_->setWordWrap(true);
    movie_ = new MoviePreview(this);
    movie_->setFixedSize(320, 240);
    preview_ = new QPushButton(tr("Preview"), this);
    ok_ = new QPushButton(tr("Ok"), this);
    clear_ = new QPushButton(tr("Clear"), this);
    cancel_ = new QPushButton(tr("Cancel"), this);
    ok_->setDefault(true);

    connect(browse_, &QPushButton::clicked, this, [this] {
        if (auto folder = prompts_.choose_folder(this, tr("Select Multimedia DIR"), editor_.folder())) {
            editor_.choose_folder(*folder);
            show_files();
        }
    });
    connect(files_, &QListWidget::currentRowChanged, this, [this](int row) { editor_.select(row); });
    connect(preview_, &QPushButton::clicked, this, [this] {
        Messages out;
        // preview returns no file when there is nothing to play; its messages are shown either
        // way, after any movie has started.
        if (auto file = editor_.preview(out)) movie_->play(qpath(*file));
        for (const Message& m : out) prompts_.show(this, m);
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        const Messages refusal = editor_.ok();
        for (const Message& m : refusal) prompts_.show(this, m);
        // A refusal keeps the dialog open, with the chosen folder and file kept.
        if (refusal.empty()) accept();
    });
    connect(clear_, &QPushButton::clicked, this, [this] {
        // Clear needs no confirmation and closes through accept rather than reject.
        editor_.clear();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        editor_.cancel();
        reject();
    });
    // Closing the dialog ends the movie and the hold on its file.
    connect(this, &QDialog::finished, movie_, &MoviePreview::stop);

    auto* left = new QVBoxLayout;
    left->addWidget(browse_);
    left->addWidget(folder_);
    left->addWidget(new QLabel(qtext(texts::kMovieList), this));
    left->addWidget(files_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(current_);
    right->addWidget(movie_);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preview_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(clear_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    show_files();
}

void PanoramaMovieDialog::show_files() {
    // The folder label is elided from the left to the list's 220-pixel width, and the tooltip
    // keeps the full path.
    folder_->setText(folder_->fontMetrics().elidedText(qpath(editor_.folder()), Qt::ElideLeft, files_->width()));
    folder_->setToolTip(qpath(editor_.folder()));
    // The list is rebuilt from the editor's files on every call, then its row is set from
    // selected().
    files_->clear();
    for (const std::string& name : editor_.files()) files_->addItem(QString::fromStdString(name));
    files_->setCurrentRow(editor_.selected());
    const std::string& now = editor_.current();
    // An empty current() means the panorama has no movie.
    current_->setText(now.empty() ? tr("The panorama has no movie.") : tr("Movie: ") + QString::fromStdString(now));
}

}  // namespace tour::builder
