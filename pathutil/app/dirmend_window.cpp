/*
 * Edits the folders of a project file's paths through a window. open_project loads the file into
 * text_ and file_; show_text and show_folders then redraw the read-only text box and the per-kind
 * folder labels from text_. change_folder rewrites one kind's folder in text_ and redraws, and
 * save_project writes text_ to a chosen file. text_ stays empty until a load succeeds, and the
 * edit and save actions do nothing until then. Every dialog goes through the Prompts given to the
 * constructor.
 */
#include "pathutil/app/dirmend_window.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "pathutil/app/project_highlighter.h"
#include "pathutil/project_file_text.h"
#include "platform/display_text.h"
#include "widgets/gradient_button.h"
#include "widgets/prompts.h"

namespace tour::pathutil {

namespace {

const QString kFilter = QStringLiteral("Project (*.SPI)");

// Project bytes pass through display_text before they become a QString, for both the text box and
// the folder labels.
QString shown(std::string_view bytes) { return QString::fromStdString(platform::display_text(bytes)); }

// Folder labels are selectable and kept between 220 and 280 pixels wide, so a long folder cannot
// widen the column of kind buttons.
QLabel* sunken_label(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(220);
    label->setMaximumWidth(280);
    return label;
}

}  // namespace

DirmendWindow::DirmendWindow(widgets::Prompts& prompts, QWidget* parent) : QWidget(parent), prompts_(prompts) {
    setWindowTitle(QString::fromUtf8(kDirmendTitle));
    resize(1000, 700);

    auto* caption = new QLabel(QStringLiteral("The utility for a paths correction of a project"), this);
    QFont big = caption->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    caption->setFont(big);

    auto* path_title = new QLabel(QStringLiteral(" Path of a project"), this);
    project_label_ = new QLabel(this);
    project_label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    project_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* path_row = new QHBoxLayout;
    path_row->addWidget(path_title);
    path_row->addWidget(project_label_, 1);

    box_ = new QPlainTextEdit(this);
    box_->setReadOnly(true);
    box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    box_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The tab stop is set to four space widths of the fixed font.
    box_->setTabStopDistance(box_->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 4);
    // The highlighter is created with the document as its Qt parent, which owns it.
    new ProjectHighlighter(box_->document());

    auto* kinds_column = new QVBoxLayout;
    // Buttons and labels follow the order of kinds(), but are stored by each kind's enum value,
    // which must be below kKindCount. The lambda captures kind by value for its own button.
    for (const auto& k : kinds()) {
        const auto i = static_cast<std::size_t>(k.kind);
        kind_buttons_[i] = new QPushButton(QString::fromUtf8(k.button.data(), k.button.size()), this);
        folder_labels_[i] = sunken_label(this);
        kinds_column->addWidget(kind_buttons_[i]);
        kinds_column->addWidget(folder_labels_[i]);
        kinds_column->addSpacing(6);
        connect(kind_buttons_[i], &QPushButton::clicked, this, [this, kind = k.kind] { change_folder(kind); });
    }
    kinds_column->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(box_, 1);
    middle->addLayout(kinds_column);

    auto* buttons = new QHBoxLayout;
    // The button table: Exit has no member action and is connected to close() instead.
    const std::pair<const char*, void (DirmendWindow::*)()> actions[] = {
        {"Load Project", &DirmendWindow::load_project},
        {"Save Project", &DirmendWindow::save_project},
        {"Exit", nullptr},
        {"Help", &DirmendWindow::show_help},
    };
    for (const auto& [text, action] : actions) {
        auto* b = new widgets::GradientButton(QString::fromUtf8(text), this, 12);
        b->setFixedHeight(34);
        if (action) connect(b, &QPushButton::clicked, this, action);
        else connect(b, &QPushButton::clicked, this, &QWidget::close);
        buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addLayout(path_row);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    // Nothing is loaded yet, so every folder label starts blank.
    show_folders();
}

void DirmendWindow::load_project() {
    // The file dialog starts in the folder of the current project, or with no folder when none has
    // been loaded.
    const QString start = file_.empty() ? QString() : QString::fromStdString(file_.parent_path().string());
    auto chosen = prompts_.open_file(this, QStringLiteral("Load Project"), kFilter, start);
    if (chosen) open_project(chosen->toStdString());
}

// A failed load only shows an error; the previous text, file and display stay as they were.
// Returns whether the file was loaded.
bool DirmendWindow::open_project(const std::filesystem::path& file) {
    LoadedFile loaded = load_project_file(file);
    if (loaded.outcome != LoadedFile::Outcome::kLoaded) {
        prompts_.message(this, QStringLiteral("Error"), QString::fromStdString(loaded.message),
                         widgets::MessageIcon::Error);
        return false;
    }
    text_.emplace(std::move(loaded.text));
    file_ = file;
    project_label_->setText(QString::fromStdString(file.string()));
    show_text();
    show_folders();
    return true;
}

// Does nothing without a loaded project. The default name is the current file, and
// with_project_extension supplies the extension when the chosen name has none. file_ and the path
// label change only after a successful write.
void DirmendWindow::save_project() {
    if (!text_) return;
    auto chosen = prompts_.save_file(this, QStringLiteral("Save the Project [SPI/TXT]"), kFilter,
                                     QString::fromStdString(file_.string()));
    if (!chosen) return;
    const std::filesystem::path target = with_project_extension(chosen->toStdString());
    std::error_code ec;
    // The error_code overload treats a path that cannot be checked as absent, so no replace
    // question is asked for it.
    if (std::filesystem::exists(target, ec) &&
        !prompts_.ask(this, QStringLiteral("Save File"),
                      "Replace existing copy of " + QString::fromStdString(target.string()),
                      widgets::MessageIcon::Question))
        return;
    if (std::string error = save_project_file(target, text_->text()); !error.empty()) {
        prompts_.message(this, QStringLiteral("Error"), QString::fromStdString(error), widgets::MessageIcon::Error);
        return;
    }
    file_ = target;
    project_label_->setText(QString::fromStdString(target.string()));
    prompts_.message(this, QStringLiteral("Success"), QStringLiteral("The project saved"),
                     widgets::MessageIcon::Information);
}

// The folder dialog starts in the current folder only when that is an existing directory.
// Cancelling or choosing an empty name leaves the text unchanged.
void DirmendWindow::change_folder(PathKind kind) {
    if (!text_) return;
    const QString current = shown(text_->folder(kind));
    auto chosen = prompts_.choose_folder(this, QStringLiteral("Select folder"),
                                         QFileInfo(current).isDir() ? current : QString());
    if (!chosen || chosen->isEmpty()) return;
    text_->change_folder(kind, chosen->toStdString());
    show_text();
    show_folders();
}

void DirmendWindow::show_help() {
    // The help text uses CRLF line breaks; they become LF for the message box.
    prompts_.message(this, QStringLiteral("Help"), QString::fromUtf8(kHelpText).replace("\r\n", "\n"),
                     widgets::MessageIcon::Information);
}

// setPlainText resets the scroll position, so it is saved first and restored after the reload.
void DirmendWindow::show_text() {
    const int scrolled = box_->verticalScrollBar()->value();
    box_->setPlainText(shown(text_->text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box_->verticalScrollBar()->setValue(scrolled);
}

// When nothing is loaded, every label is cleared.
void DirmendWindow::show_folders() {
    for (const auto& k : kinds()) {
        const auto i = static_cast<std::size_t>(k.kind);
        folder_labels_[i]->setText(text_ ? shown(text_->folder(k.kind)) : QString());
    }
}

}  // namespace tour::pathutil
