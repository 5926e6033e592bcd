/*
 * Builds the object editor window as three columns (files, preview, text boxes) above Ok and
 * Cancel, and keeps it in step with an ObjectEditor that holds every value. Edits flow one way,
 * from a control's signal into an editor_ setter; the show_ methods flow the other way, copying
 * editor state back into the controls. refreshing_ is raised while show_files and show_boxes write
 * to controls, so the signals those writes cause are not fed back to the editor as edits. play
 * turns the editor's PlayOutcome into a movie in the preview area, or a program or document
 * started through launchers_. ObjectIconChooser is a separate modal grid whose exec() returns the
 * chosen icon plus one.
 */
#include "builder/app/object_editor_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "builder/app/artwork.h"
#include "builder/app/builder_prompts.h"
#include "builder/app/movie_preview.h"
#include "builder/editing/object_texts.h"
#include "builder/editing/slot_choosers.h"
#include "builder/editing/texts.h"
#include "platform/desktop_launcher.h"
#include "project/tour_project.h"

namespace tour::builder {

namespace {

// This is the fixed size of the preview stack; pictures are scaled to fit inside it.
constexpr QSize kPictureArea(320, 240);
// The icon inside is 6 pixels smaller than the button, 52 x 52.
constexpr int kIconButton = 58;

QStringList qtexts(const std::vector<std::string>& texts) {
    QStringList out;
    for (const std::string& t : texts) out << QString::fromStdString(t);
    return out;
}

// The model keeps line breaks as "\n" in its boxes; the boxes show them so.
void set_plain_text(QPlainTextEdit* box, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    // Only a changed text is set, since setPlainText emits textChanged and resets the cursor and
    // undo history.
    if (box->toPlainText() != shown) box->setPlainText(shown);
}

// A picture of the model (32 bits per pixel, top row first) as Qt shows it.
QImage to_image(const imaging::PixelImage& picture) {
    // This QImage only wraps the model's pixels. Either mirrored() or copy() gives the result its
    // own data, and mirrored() also flips a bottom-up picture vertically.
    const QImage image(picture.data(), picture.width, picture.height, static_cast<qsizetype>(picture.stride),
                       QImage::Format_RGB32);
    return picture.bottom_up ? image.mirrored() : image.copy();
}

// The editor's icon button and every chooser button are built here, so they share one size and
// style.
QToolButton* icon_tool_button(int k, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(object_picture(k)));
    button->setIconSize(QSize(kIconButton - 6, kIconButton - 6));
    button->setFixedSize(kIconButton, kIconButton);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

// The build_ calls must run before connect_controls, which connects to the widgets they create.
// The show_ calls come last and fill the controls from the editor, with refreshing_ screening the
// signals that causes.
ObjectEditorDialog::ObjectEditorDialog(ObjectEditor& editor, BuilderPrompts& prompts, PreviewLaunchers launchers,
                                       QWidget* parent)
    : QDialog(parent), editor_(editor), prompts_(prompts), launchers_(std::move(launchers)) {
    setWindowTitle(qtext(texts::kObjectEditorTitle) + QStringLiteral(" (panorama %1, %2)")
                                                          .arg(editor_.panorama())
                                                          .arg(qtext(ObjectChooser::slot_caption(editor_.slot()))));
    auto* columns = new QHBoxLayout;
    columns->addWidget(build_file_column());
    columns->addWidget(build_preview_column());
    columns->addWidget(build_text_column(), 1);

    ok_ = new QPushButton(tr("Ok"), this);
    cancel_ = new QPushButton(tr("Cancel"), this);
    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    connect_controls();
    show_files();
    show_boxes();
    show_preview();
}

QWidget* ObjectEditorDialog::build_file_column() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    browse_ = new QPushButton(tr("Browse"), box);
    browse_->setToolTip(qtext(texts::kTipBrowse));
    folder_ = new QLabel(box);
    folder_->setMaximumWidth(220);
    files_ = new QListWidget(box);
    files_->setToolTip(qtext(texts::kTipFileList));
    files_->setFixedWidth(220);
    play_ = new QPushButton(tr("Play"), box);
    play_->setToolTip(qtext(texts::kTipPlay));
    addLink_ = new QPushButton(tr("Add Html link"), box);
    addLink_->setToolTip(qtext(texts::kTipAddLink));
    layout->addWidget(browse_);
    layout->addWidget(folder_);
    layout->addWidget(files_, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(play_);
    row->addWidget(addLink_);
    layout->addLayout(row);
    return box;
}

QWidget* ObjectEditorDialog::build_preview_column() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    caption_ = new QLabel(box);
    picture_ = new QLabel(box);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setStyleSheet(QStringLiteral("background: #202428;"));
    movie_ = new MoviePreview(box);
    // Page 0 is the picture label and page 1 the movie; show_preview and play switch between them.
    previewArea_ = new QStackedWidget(box);
    previewArea_->setFixedSize(kPictureArea);
    previewArea_->addWidget(picture_);
    previewArea_->addWidget(movie_);

    path_ = new QLineEdit(box);
    path_->setToolTip(qtext(texts::kTipPath));
    // The path box is capped at the width the project stores for a path.
    path_->setMaxLength(project::kPathWidth);

    icon_ = icon_tool_button(0, box);
    icon_->setToolTip(qtext(texts::kTipIcon));
    auto* iconRow = new QHBoxLayout;
    iconRow->addWidget(new QLabel(tr("Icon"), box));
    iconRow->addWidget(icon_);
    iconRow->addStretch();

    layout->addWidget(caption_);
    layout->addWidget(previewArea_);
    layout->addWidget(new QLabel(tr("Path"), box));
    layout->addWidget(path_);
    layout->addLayout(iconRow);
    layout->addStretch();
    return box;
}

QWidget* ObjectEditorDialog::build_text_column() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    name_ = new QLineEdit(box);
    name_->setToolTip(qtext(texts::kTipName));
    // The name limit is the width of TourObject::name's field type.
    name_->setMaxLength(static_cast<int>(decltype(project::TourObject::name)::kWidth));
    addName_ = new QPushButton(tr("Add the Name"), box);
    addName_->setToolTip(qtext(texts::kTipAddName));
    text_ = new QPlainTextEdit(box);
    text_->setToolTip(qtext(texts::kTipText));
    text_->setFixedHeight(70);
    mainText_ = new QPlainTextEdit(box);
    mainText_->setToolTip(qtext(texts::kTipMainText));
    mainText_->setMinimumSize(300, 130);
    tours_ = new QComboBox(box);
    tours_->addItems(qtexts(ObjectEditor::tour_entries()));
    tours_->setToolTip(qtext(texts::kTipTour));
    panoramas_ = new QComboBox(box);
    panoramas_->addItems(qtexts(ObjectEditor::panorama_entries()));
    panoramas_->setToolTip(qtext(texts::kTipPanorama));
    transition_ = new QLabel(box);
    transition_->setWordWrap(true);

    // The main text's label breaks its line where the model's text does.
    QString mainLabel = qtext(texts::kMainTextLabel);
    mainLabel.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    grid->addWidget(new QLabel(tr("Object Title"), box), 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(addName_, 0, 2);
    grid->addWidget(new QLabel(tr("ToolTip text"), box), 1, 0, Qt::AlignTop);
    grid->addWidget(text_, 1, 1, 1, 2);
    grid->addWidget(new QLabel(mainLabel, box), 2, 0, Qt::AlignTop);
    grid->addWidget(mainText_, 2, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Transition"), box), 3, 0);
    auto* lists = new QHBoxLayout;
    lists->addWidget(tours_);
    lists->addWidget(panoramas_);
    grid->addLayout(lists, 3, 1, 1, 2);
    grid->addWidget(transition_, 4, 1, 1, 2);
    // Row 2, the main text, takes any extra height.
    grid->setRowStretch(2, 1);
    return box;
}

void ObjectEditorDialog::connect_controls() {
    connect(browse_, &QPushButton::clicked, this, &ObjectEditorDialog::choose_folder);
    // A row of -1 (no current item) is ignored, as are the row changes show_files makes itself.
    // Any movie stops before the selection moves, so the preview follows the new file.
    connect(files_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (refreshing_ || row < 0) return;
        movie_->stop();
        editor_.select_file(row);
        show_boxes();
        show_preview();
    });
    // textEdited fires only for typing and not for setText, so no refreshing_ check is needed. A
    // typed path can change the list selection, the preview and the transition, so all three are
    // redrawn.
    connect(path_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.set_path_box(text.toStdString());
        show_files();
        show_preview();
        show_transition();
    });
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { editor_.set_name_box(t.toStdString()); });
    // textChanged also fires for setPlainText, hence the refreshing_ check, so show_boxes' writes
    // are not echoed back to the editor.
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        if (!refreshing_) editor_.set_text_box(text_->toPlainText().toStdString());
    });
    connect(mainText_, &QPlainTextEdit::textChanged, this, [this] {
        if (!refreshing_) editor_.set_main_text_box(mainText_->toPlainText().toStdString());
    });
    // setCurrentIndex in show_boxes emits currentIndexChanged, which refreshing_ screens out for
    // both combo boxes.
    connect(tours_, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (refreshing_) return;
        editor_.set_transition_tour(k);
        show_transition();
    });
    connect(panoramas_, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (refreshing_) return;
        editor_.set_transition_panorama(k);
        show_transition();
    });
    connect(icon_, &QToolButton::clicked, this, &ObjectEditorDialog::choose_icon);
    connect(addName_, &QPushButton::clicked, this, [this] {
        editor_.add_the_name();
        show_boxes();
    });
    // The link is written into the path box. Focus moves there with the cursor at the end and
    // nothing selected, so typing continues the text.
    connect(addLink_, &QPushButton::clicked, this, [this] {
        movie_->stop();
        editor_.add_html_link();
        show_files();
        show_boxes();
        show_preview();
        path_->setFocus();
        path_->end(false);
    });
    connect(play_, &QPushButton::clicked, this, &ObjectEditorDialog::play);
    // Every refusal message is shown, and the dialog closes only when there are none; otherwise it
    // stays open with its values kept.
    connect(ok_, &QPushButton::clicked, this, [this] {
        const Messages refusal = editor_.ok();
        show_messages(refusal);
        if (refusal.empty()) accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        editor_.cancel();
        reject();
    });
    // Closing the dialog ends a movie and the hold on its file.
    connect(this, &QDialog::finished, movie_, &MoviePreview::stop);
}

void ObjectEditorDialog::choose_folder() {
    if (auto folder = prompts_.choose_folder(this, tr("Select Object DIR"), editor_.folder())) {
        editor_.choose_folder(*folder);
        show_files();
        show_preview();
    }
}

void ObjectEditorDialog::choose_icon() {
    ObjectIconChooser chooser(this);
    // exec() gives 0 when the chooser is closed and k + 1 for icon k. So 0 changes nothing, chosen
    // - 1 is the icon index, and show_boxes runs either way.
    if (const int chosen = chooser.exec(); chosen > 0) editor_.choose_icon(chosen - 1);
    show_boxes();
}

void ObjectEditorDialog::play() {
    const PlayOutcome outcome = editor_.play();
    show_messages(outcome.messages);
    const QString target = QString::fromStdString(outcome.request.target);
    switch (outcome.request.kind) {
        case PreviewKind::None: break;
        // The stack turns to the movie page before playing; show_preview turns it back when no
        // movie file is recorded or the object is not a video.
        case PreviewKind::Movie:
            previewArea_->setCurrentWidget(movie_);
            movie_->play(target);
            break;
        case PreviewKind::WebPage: {
            // command[0] is the program and the rest its arguments. A missing start launcher
            // counts as a failure and gives the same warning, with the target appended.
            const auto command = platform::open_document_command(outcome.request.target);
            QStringList arguments;
            for (std::size_t k = 1; k < command.size(); ++k) arguments << QString::fromStdString(command[k]);
            if (!launchers_.start || !launchers_.start(QString::fromStdString(command[0]), arguments, {}))
                show_messages({{MessageIcon::Warning, std::string(texts::kBrowserFailed) + outcome.request.target,
                                std::string(texts::kWarning)}});
            break;
        }
        case PreviewKind::Program: {
            // A program starts in its own folder: a target of tours/demo/run.exe starts in
            // tours/demo.
            const std::filesystem::path program(outcome.request.target);
            if (!launchers_.start || !launchers_.start(target, {}, qpath(program.parent_path())))
                show_messages({{MessageIcon::Warning, std::string(texts::kProgramFailed) + outcome.request.target,
                                std::string(texts::kWarning)}});
            break;
        }
    }
}

void ObjectEditorDialog::show_files() {
    // refreshing_ covers the whole refill, since clear, addItems and setCurrentRow can all emit
    // currentRowChanged.
    refreshing_ = true;
    // The end of a long folder name is the part that tells folders apart.
    folder_->setText(folder_->fontMetrics().elidedText(qpath(editor_.folder()), Qt::ElideLeft, files_->width()));
    // The label is elided to the list's width, and the tooltip keeps the full path.
    folder_->setToolTip(qpath(editor_.folder()));
    // The list is refilled only when the folder's files changed, so that a
    // typed path does not lose the list's scroll position.
    const QStringList names = qtexts(editor_.files());
    QStringList shown;
    for (int k = 0; k < files_->count(); ++k) shown << files_->item(k)->text();
    if (shown != names) {
        files_->clear();
        files_->addItems(names);
    }
    // The row is set from the editor even when the items were kept, so the selection always
    // follows the model.
    files_->setCurrentRow(editor_.selected_file());
    refreshing_ = false;
}

void ObjectEditorDialog::show_boxes() {
    // show_transition runs after refreshing_ drops, because it only changes enabled state and
    // text.
    refreshing_ = true;
    if (path_->text().toStdString() != editor_.path_box()) path_->setText(QString::fromStdString(editor_.path_box()));
    if (name_->text().toStdString() != editor_.name_box()) name_->setText(QString::fromStdString(editor_.name_box()));
    set_plain_text(text_, editor_.text_box());
    set_plain_text(mainText_, editor_.main_text_box());
    tours_->setCurrentIndex(editor_.transition_tour());
    panoramas_->setCurrentIndex(editor_.transition_panorama());
    icon_->setIcon(QIcon(object_picture(editor_.icon())));
    refreshing_ = false;
    show_transition();
}

void ObjectEditorDialog::show_preview() {
    caption_->setText(qtext(editor_.preview_caption()));
    // A null picture clears the label. Scaling keeps the aspect ratio within 320 x 240, so 640 x
    // 480 becomes 320 x 240 and 400 x 100 becomes 320 x 80.
    if (const imaging::PixelImage* picture = editor_.picture()) {
        const QPixmap scaled = QPixmap::fromImage(to_image(*picture))
                                   .scaled(previewArea_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture_->setPixmap(scaled);
    } else {
        picture_->clear();
    }
    // file() keeps the last requested movie even after stop, so for a video object the movie page
    // stays once something has played; otherwise the picture page returns.
    if (movie_->file().isEmpty() || editor_.kind() != ObjectKind::Video) previewArea_->setCurrentWidget(picture_);
}

void ObjectEditorDialog::show_transition() {
    const bool used = editor_.transition_used();
    tours_->setEnabled(used);
    panoramas_->setEnabled(used);
    transition_->setText(QString::fromStdString(editor_.transition_note()));
}

void ObjectEditorDialog::show_messages(const Messages& messages) {
    // Messages are shown one after another, each through prompts_ with this dialog as parent.
    for (const Message& m : messages) prompts_.show(this, m);
}

// ---- The icon chooser --------------------------------------------------------------

ObjectIconChooser::ObjectIconChooser(QWidget* parent) : QDialog(parent) {
    setWindowTitle(qtext(texts::kIconChooserTitle));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    // Icons fill rows of five, with icon k at row k / 5 and column k % 5, so icon 7 sits at row 1,
    // column 2. A click ends exec with k + 1, which keeps 0 for a closed chooser.
    for (int k = 0; k < kObjectIcons; ++k) {
        auto* button = icon_tool_button(k, this);
        button->setToolTip(QStringLiteral("object%1").arg(k));
        connect(button, &QToolButton::clicked, this, [this, k] { done(k + 1); });
        grid->addWidget(button, k / 5, k % 5);
        buttons_[static_cast<std::size_t>(k)] = button;
    }
    // SetFixedSize makes the dialog exactly the size of the grid.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tour::builder
