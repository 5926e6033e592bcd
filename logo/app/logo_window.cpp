/*
 * Builds the converter window and wires its buttons and list. Browse asks the Prompts object for a
 * folder, and show_folder lists that folder's .jpg files, sorted. Picking a row reads the file
 * into logo_ and shows its status and preview. Convert needs a usable logo_; it asks for a target
 * name, confirms any overwrite, writes the strip and plays a chime. Every dialog goes through
 * prompts_, and names_ keeps the same order as the list widget, so a row index picks the file
 * path.
 */
#include "logo/app/logo_window.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "logo/app/logo_preview.h"
#include "logo_sounds.h"
#include "platform/media/sdl_media.h"
#include "widgets/prompts.h"

namespace tour::logo {

namespace {

const QString kAbout = QStringLiteral(
    "Orvane Logo Converter Utility\n\n"
    "Turns a square logo into a strip for the bottom edge of an equirectangular\n"
    "panorama: pasted there, the logo shows as a round disc under the viewer's feet.\n\n"
    "Velmora Imagery Studios");

// The match is case-insensitive on the last four characters: "LOGO.JPG" matches, "logo.jpeg" does
// not, and names shorter than four characters never match.
bool is_jpeg_name(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    // Each char is passed as unsigned char, since std::tolower needs a value an unsigned char can
    // hold.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".jpg";
}

QLabel* light_label(const QString& text, QWidget* parent) {
    // The parent widget owns the label, so it is deleted with the window.
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    label->setPalette(palette);
    return label;
}

}  // namespace

LogoWindow::LogoWindow(widgets::Prompts& prompts, QWidget* parent)
    : QWidget(parent), prompts_(prompts), media_(std::make_unique<platform::SdlMedia>()) {
    setObjectName(QStringLiteral("LPIXEL"));
    setWindowTitle(QString::fromUtf8(kLogoTitle));
    setAutoFillBackground(true);
    QPalette dark = palette();
    // This grey matches the background LogoPreview paints around the picture.
    dark.setColor(QPalette::Window, QColor(64, 64, 64));
    setPalette(dark);
    resize(900, 620);

    auto* browse = new QPushButton(QStringLiteral("Browse..."), this);
    auto* convert = new QPushButton(QStringLiteral("Convert"), this);
    auto* about = new QPushButton(QStringLiteral("About"), this);
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    connect(browse, &QPushButton::clicked, this, &LogoWindow::browse);
    connect(convert, &QPushButton::clicked, this, &LogoWindow::convert);
    connect(about, &QPushButton::clicked, this, &LogoWindow::show_about);
    // Closing this window ends QApplication::exec() in LOGOCONV when it is the last window open.
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    files_ = new QListWidget(this);
    files_->setFixedWidth(240);
    // Every change of the selected row loads that file, so browsing the list reads logos one by
    // one.
    connect(files_, &QListWidget::currentRowChanged, this, &LogoWindow::choose);
    status_ = light_label(QString(), this);
    preview_ = new LogoPreview(this);
    preview_->setMinimumSize(480, 480);

    auto* left = new QVBoxLayout;
    left->addWidget(browse);
    left->addWidget(files_, 1);
    left->addWidget(light_label(QStringLiteral("Note:"), this));
    auto* note = light_label(QString::fromUtf8(kSquareOnly), this);
    note->setWordWrap(true);
    left->addWidget(note);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {convert, about, exit}) buttons->addWidget(b);
    left->addLayout(buttons);

    auto* right = new QVBoxLayout;
    right->addWidget(preview_, 1);
    right->addWidget(status_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    // The preview starts black, as it does for a refused picture.
    preview_->show_picture({});
}

// The destructor is defaulted here, where SdlMedia is a complete type, because unique_ptr needs
// that type to delete media_.
LogoWindow::~LogoWindow() = default;

void LogoWindow::browse() {
    auto chosen = prompts_.choose_folder(this, QStringLiteral("Select Folder"),
                                         folder_.empty() ? QDir::homePath() : QString::fromStdString(folder_.string()));
    // A cancelled dialog changes nothing.
    if (chosen) show_folder(chosen->toStdString());
}

void LogoWindow::show_folder(const std::filesystem::path& folder) {
    folder_ = folder;
    names_.clear();
    std::error_code ec;
    // The error_code overloads make an unreadable folder give an empty or partial list instead of
    // an exception; the loop stops at the first error.
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        if (is_jpeg_name(it->path().filename().string()) && it->is_regular_file(ec)) names_.push_back(it->path());
    std::sort(names_.begin(), names_.end());
    // Signals are blocked while the list is refilled, so clear() and addItem() do not call choose
    // with rows that no longer match names_.
    files_->blockSignals(true);
    files_->clear();
    // The list shows lowercase names, but names_ keeps the real paths for reading.
    for (const auto& n : names_) files_->addItem(QString::fromStdString(n.filename().string()).toLower());
    files_->blockSignals(false);
}

void LogoWindow::choose(int row) {
    // Rejects -1, which is reported when the list has no current row, and any row beyond names_.
    if (row < 0 || row >= static_cast<int>(names_.size())) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // logo_ is replaced even by a refused picture, so Convert then warns instead of saving the
    // previous logo.
    logo_ = read_logo_file(names_[static_cast<std::size_t>(row)]);
    QApplication::restoreOverrideCursor();
    status_->setText(QString::fromStdString(logo_.status));
    preview_->show_picture(logo_.image);
}

void LogoWindow::convert() {
    if (!logo_.usable()) {
        prompts_.message(this, QString::fromUtf8(kLogoTitle), QString::fromUtf8(kSquareOnly),
                         widgets::MessageIcon::Warning);
        return;
    }
    auto chosen = prompts_.save_file(this, QStringLiteral("Save Logo"), QStringLiteral("Velmora Logo Files (*.jpg)"),
                                     QString::fromStdString(folder_.string()));
    if (!chosen) return;
    // ".jpg" is added only when there is no extension: "logo" becomes "logo.jpg", while "logo.png"
    // is kept as typed.
    const std::filesystem::path target = with_logo_extension(chosen->toStdString());
    std::error_code ec;
    // If the existence check fails with an error, the target counts as absent and no overwrite
    // question is asked.
    if (std::filesystem::exists(target, ec) &&
        !prompts_.ask(this, QStringLiteral("Save Logo"),
                      "Replace existing copy of " + QString::fromStdString(target.string()) + " ?",
                      widgets::MessageIcon::Warning))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const imaging::ImageWrite written = write_logo_strip(logo_, target);
    // The wait cursor is restored before any message box is shown.
    QApplication::restoreOverrideCursor();
    if (!written.ok()) {
        prompts_.message(this, QStringLiteral("Error"), QString::fromStdString(written.message),
                         widgets::MessageIcon::Error);
        return;
    }
    // The chime plays only after a successful write.
    media_->play_sound(logo_sounds::find("ok"));
    prompts_.message(this, QString::fromUtf8(kLogoTitle), QStringLiteral("Save Logo Completed"),
                     widgets::MessageIcon::Information);
}

void LogoWindow::show_about() {
    prompts_.message(this, QStringLiteral("About"), kAbout, widgets::MessageIcon::Information);
}

}  // namespace tour::logo
