/*
 * Builds the fixed-size installer dialog: the painted picture fills it, and the title, path line,
 * progress bar and gradient buttons are placed over it in dialog units. Select Folder changes
 * parent_folder_ and refreshes the path line; Install Now calls install_package with callbacks
 * that ask about replacing and redraw the bar, writes a launcher on success, then reports through
 * the prompts. Run It exists only when the tour's start file is found beside the installer.
 * set_busy brackets the install, disabling the buttons and making reject ignore Exit and closing.
 */
#include "setup/app/setup_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QUrl>
#include <cmath>

#include "setup/app/dialog_units.h"
#include "widgets/gradient_button.h"
#include "setup/app/setup_picture.h"
#include "setup/app/setup_prompts.h"
#include "setup/installer.h"
#include "setup/record_name.h"
#include "setup/tour_launcher.h"

namespace tour::setup {

namespace {

// 388 units fill the black frame: the frame spans units 5 to 395 and the bar starts one unit
// inside, at 6.
constexpr int kBarUnits = 388;  // the progress bar's full width, in dialog units

QString qstr(const std::string& text) { return QString::fromStdString(text); }
QString qstr(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The label is placed absolutely; its Qt parent owns it and deletes it.
QLabel* title_label(const QString& text, const QColor& colour, QRect where, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font("Times New Roman");
    font.setStyleHint(QFont::Serif);
    font.setPointSize(20);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setGeometry(where);
    return label;
}

QFrame* sunken_frame(const QColor& colour, QRect where, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    frame->setGeometry(where);
    return frame;
}

}  // namespace

// The folder starts at the default parent folder until the user picks another.
SetupWindow::SetupWindow(const PackageReader& package, std::filesystem::path medium,
                         SetupPrompts& prompts, QWidget* parent)
    : QDialog(parent),
      package_(package),
      medium_(std::move(medium)),
      prompts_(prompts),
      parent_folder_(default_parent_folder()) {
    setWindowTitle(QStringLiteral("Virtual Tour Setup"));
    setWindowIcon(setup_icon());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // 400 x 300 units is dlu_x(400) = 700 by dlu_y(300) = lround(562.5) = 563 pixels.
    setFixedSize(dlu_x(400), dlu_y(300));

    // The picture is created first so the widgets created after it stack above it.
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap::fromImage(setup_picture()));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setGeometry(0, 0, dlu_x(400), dlu_y(300));

    const QString title = "\"" + qstr(package.header().tour_name) + "\"";
    // A black copy one unit up-left of the light blue one, created first, acts as the title's
    // shadow.
    title_label(title, Qt::black, dlu_rect(5, 173, 390, 18), this);
    title_label(title, QColor(135, 206, 250), dlu_rect(6, 174, 390, 18), this);

    path_label_ = new QLabel(this);
    path_label_->setGeometry(dlu_rect(5, 285, 390, 10));
    QPalette white = path_label_->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    path_label_->setPalette(white);
    update_path_label();

    sunken_frame(Qt::black, dlu_rect(5, 272, 390, 8), this);
    // The bar starts one unit wide inside the frame; set_progress widens it.
    bar_ = sunken_frame(QColor(0, 0, 255), dlu_rect(6, 273, 1, 6), this);

    select_ = new GradientButton(QStringLiteral("Select Folder"), this);
    select_->setGeometry(dlu_rect(290, 197, 99, 21));
    install_ = new GradientButton(QStringLiteral("Install Now"), this);
    install_->setGeometry(dlu_rect(290, 221, 99, 21));
    exit_ = new GradientButton(QStringLiteral("Exit"), this);
    exit_->setGeometry(dlu_rect(290, 245, 99, 21));
    std::error_code ec;
    // The error_code overload keeps an unreadable medium from throwing; without the file there is
    // no Run It button and run_ stays null.
    if (std::filesystem::is_regular_file(medium_ / install_path(package.header().start_file), ec)) {
        run_ = new GradientButton(QStringLiteral("Run It"), this);
        run_->setGeometry(dlu_rect(10, 245, 105, 21));
        connect(run_, &QPushButton::clicked, this, &SetupWindow::run_it);
    }
    connect(select_, &QPushButton::clicked, this, &SetupWindow::select_folder);
    connect(install_, &QPushButton::clicked, this, &SetupWindow::install_now);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    // Install Now gets the focus, so Enter starts the install.
    install_->setFocus();
}

QString SetupWindow::path_text() const {
    // A leading space and a trailing slash frame the install folder built from the parent folder
    // and the tour name.
    return " " + qstr(install_folder_for(parent_folder_, package_.header().tour_name)) + "/";
}

void SetupWindow::update_path_label() { path_label_->setText(path_text()); }

int SetupWindow::progress_width() const { return bar_->width(); }

void SetupWindow::set_progress(std::uint64_t done, std::uint64_t total) {
    // Example: done 1 of total 4 gives lround(97.0) = 97 units, and the width is dlu_x(103) -
    // dlu_x(6) = 180 - 11 = 169 pixels; total 0 gives 0 units.
    int units = total == 0 ? 0 : static_cast<int>(std::lround(kBarUnits * double(done) / double(total)));
    QRect r = dlu_rect(6, 273, 1, 6);
    // The width never drops below 1 pixel, so a reset bar stays visible as a sliver.
    r.setWidth(std::max(1, dlu_x(6 + units) - dlu_x(6)));
    bar_->setGeometry(r);
    // The install runs on this thread, so the bar is repainted at once and pending events are
    // processed to keep the window responsive.
    bar_->repaint();
    QApplication::processEvents();
}

void SetupWindow::reject() {
    // While busy, Exit, Escape and closing the window are ignored so the dialog cannot close
    // mid-install.
    if (!busy_) QDialog::reject();
}

void SetupWindow::set_busy(bool busy) {
    busy_ = busy;
    // run_ is null when there is no Run It button, so it is skipped.
    for (GradientButton* b : {select_, install_, exit_, run_})
        if (b) b->setEnabled(!busy);
    install_->setDown(busy);  // shows "Process" while the tour is installed
    // Override cursors stack, so each set here is paired with the restore when busy ends.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void SetupWindow::select_folder() {
    auto chosen = prompts_.choose_folder(this, qstr(parent_folder_));
    if (chosen) {
        std::string path = chosen->toStdString();
        while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
        parent_folder_ = path;
    } else {
        // Cancelling the chooser resets to the default folder instead of keeping the earlier
        // choice.
        parent_folder_ = default_parent_folder();
    }
    update_path_label();
}

void SetupWindow::install_now() {
    set_busy(true);
    InstallRequest request;
    request.parent = parent_folder_;
    request.confirm_replace = [this] {
        // An arrow cursor is pushed over the wait cursor while the question is open, then popped
        // to return to waiting.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        bool yes = prompts_.ask_replace(this);
        QApplication::restoreOverrideCursor();
        return yes;
    };
    request.progress = [this](std::uint64_t done, std::uint64_t total) { set_progress(done, total); };
    InstallResult r = install_package(package_, request);
    // The launcher is written only when the install succeeded and the start file was written.
    if (r.outcome == InstallResult::Outcome::kInstalled && r.start_file_written)
        write_tour_launcher(package_.header(), r.folder, launcher_folder());
    // The bar shrinks back to one pixel before any message box appears.
    set_progress(0, 0);
    set_busy(false);
    switch (r.outcome) {
        case InstallResult::Outcome::kInstalled:
            prompts_.show_result(this, r.complete(), qstr(r.message));
            break;
        case InstallResult::Outcome::kDamaged:
        case InstallResult::Outcome::kNoFolder:
            prompts_.show_error(this, qstr(r.message));
            break;
        // A refused replace shows nothing more; the user already answered No.
        case InstallResult::Outcome::kRefused:
            break;
    }
    // Emitted for every outcome, carrying r.complete().
    emit installation_finished(r.complete());
}

void SetupWindow::run_it() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PackageHeader& h = package_.header();
    std::filesystem::path start = medium_ / install_path(h.start_file);
    // Web tours open with the desktop's handler for the file; others start detached with the
    // medium as working directory.
    if (h.web_tour)
        QDesktopServices::openUrl(QUrl::fromLocalFile(qstr(start)));
    else
        QProcess::startDetached(qstr(start), {}, qstr(medium_));
    QApplication::restoreOverrideCursor();
    // Closing with accept ends exec once the tour has been launched.
    accept();
}

}  // namespace tour::setup
