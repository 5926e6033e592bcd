/*
 * Qt-backed implementation of BuilderPrompts: each method runs a modal QMessageBox, a QFileDialog
 * or the rename dialog through exec() and maps the pressed button or chosen path to a plain
 * result, where cancelling becomes false, SaveAnswer::Cancel or nullopt. It also supplies the
 * conversions between the model's UTF-8 strings, std::filesystem paths and QString used by the
 * window code.
 */
#include "builder/app/builder_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include "builder/app/rename_dialog.h"

namespace tour::builder {

// Uses the explicit size, so a string_view that is not null-terminated converts correctly. Every
// CR LF pair becomes LF, so "a\r\nb" becomes "a\nb"; a lone CR is left as it is.
QString qtext(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// Goes through path.string(); fspath is the reverse conversion through toStdString.
QString qpath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

std::filesystem::path fspath(const QString& path) { return std::filesystem::path(path.toStdString()); }

void DialogPrompts::show(QWidget* parent, const Message& message) {
    // Error maps to Critical and Warning to Warning; every other icon value shows as Information.
    const QMessageBox::Icon icon = message.icon == MessageIcon::Error     ? QMessageBox::Critical
                                   : message.icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                          : QMessageBox::Information;
    QMessageBox box(icon, qtext(message.caption), qtext(message.text), QMessageBox::Ok, parent);
    box.exec();
}

bool DialogPrompts::confirm(QWidget* parent, const QString& caption, const QString& question) {
    QMessageBox box(QMessageBox::Question, caption, question, QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Any way of closing other than the OK button, including Cancel or Escape, yields false.
    return box.exec() == QMessageBox::Ok;
}

bool DialogPrompts::ask_yes_no(QWidget* parent, const QString& caption, const QString& question) {
    QMessageBox box(QMessageBox::Warning, caption, question, QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default button, so pressing Enter does not answer Yes.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

SaveAnswer DialogPrompts::ask_save_changes(QWidget* parent, const QString& caption, const QString& question) {
    QMessageBox box(QMessageBox::Warning, caption, question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save: return SaveAnswer::Save;
        case QMessageBox::Discard: return SaveAnswer::Discard;
        // Closing the box in any other way is treated as Cancel.
        default: return SaveAnswer::Cancel;
    }
}

std::optional<std::filesystem::path> DialogPrompts::choose_folder(QWidget* parent, const QString& title,
                                                                  const std::filesystem::path& start) {
    const QString chosen = QFileDialog::getExistingDirectory(parent, title, qpath(start), QFileDialog::ShowDirsOnly);
    // Qt returns an empty string when the chooser is cancelled, and that becomes nullopt.
    if (chosen.isEmpty()) return std::nullopt;
    return fspath(chosen);
}

std::optional<std::filesystem::path> DialogPrompts::choose_open_file(QWidget* parent, const QString& title,
                                                                     const QString& filter,
                                                                     const std::filesystem::path& start) {
    const QString chosen = QFileDialog::getOpenFileName(parent, title, qpath(start), filter);
    if (chosen.isEmpty()) return std::nullopt;
    return fspath(chosen);
}

std::optional<std::filesystem::path> DialogPrompts::choose_save_file(QWidget* parent, const QString& title,
                                                                     const QString& filter,
                                                                     const std::filesystem::path& start) {
    const QString chosen = QFileDialog::getSaveFileName(parent, title, qpath(start), filter);
    // A name that is only whitespace is treated like a cancelled dialog.
    if (chosen.trimmed().isEmpty()) return std::nullopt;
    return fspath(chosen);
}

std::optional<QString> DialogPrompts::ask_new_name(QWidget* parent) {
    RenameDialog dialog(parent);
    // Any result other than Accepted means no new name.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.new_name();
}

}  // namespace tour::builder
