/*
 * Implements the setup window's prompts with modal Qt message boxes and the folder chooser, each
 * parented to the widget passed in. The replace question and the results carry the caption
 * "Virtual Tour Setup", while failures use "Error". Cancelling the folder chooser is reported as
 * no value rather than an empty path.
 */
#include "setup/app/setup_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include "setup/installer.h"

namespace tour::setup {

bool DialogPrompts::ask_replace(QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Virtual Tour Setup"),
                    QString::fromUtf8(kReplaceQuestion), QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default so pressing Enter never replaces an installed tour.
    box.setDefaultButton(QMessageBox::No);
    // Any way of closing the box other than Yes counts as a refusal.
    return box.exec() == QMessageBox::Yes;
}

void DialogPrompts::show_result(QWidget* parent, bool complete, const QString& text) {
    // A complete install gets an information box and a partial one gets a warning box.
    if (complete)
        QMessageBox::information(parent, QStringLiteral("Virtual Tour Setup"), text);
    else
        QMessageBox::warning(parent, QStringLiteral("Virtual Tour Setup"), text);
}

void DialogPrompts::show_error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QStringLiteral("Error"), text);
}

std::optional<QString> DialogPrompts::choose_folder(QWidget* parent, const QString& start) {
    QString chosen = QFileDialog::getExistingDirectory(
        parent, QStringLiteral("Select folder for install of the Virtual Tour"), start,
        QFileDialog::ShowDirsOnly);
    // getExistingDirectory returns an empty string when cancelled, which becomes nullopt.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

}  // namespace tour::setup
