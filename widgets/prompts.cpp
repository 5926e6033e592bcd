/*
 * Implements the prompt interface with modal Qt dialogs. Each method either builds a message box
 * or calls a static file dialog over the given parent, then turns the outcome into a bool or an
 * optional path. The anonymous-namespace helpers translate the icon enum and map an empty dialog
 * result to nothing.
 */
#include "widgets/prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace tour::widgets {

namespace {

QMessageBox::Icon box_icon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
    }
    // Reached only if the enum holds a value outside its four cases, in which case the box shows
    // no icon.
    return QMessageBox::NoIcon;
}

std::optional<QString> chosen(const QString& name) {
    // Qt's file dialogs return an empty string when cancelled, so an empty result becomes nullopt.
    if (name.isEmpty()) return std::nullopt;
    return name;
}

}  // namespace

void DialogPrompts::message(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
    QMessageBox box(box_icon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool DialogPrompts::ask(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                        Answers answers) {
    const auto yes = answers == Answers::YesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const auto no = answers == Answers::YesNo ? QMessageBox::No : QMessageBox::Cancel;
    QMessageBox box(box_icon(icon), title, text, yes | no, parent);
    // The negative button is the default, so Enter declines, and only the positive button makes
    // the method return true.
    box.setDefaultButton(no);
    return box.exec() == yes;
}

std::optional<QString> DialogPrompts::open_file(QWidget* parent, const QString& title, const QString& filter,
                                                const QString& start) {
    return chosen(QFileDialog::getOpenFileName(parent, title, start, filter));
}

std::optional<QString> DialogPrompts::save_file(QWidget* parent, const QString& title, const QString& filter,
                                                const QString& start) {
    return chosen(QFileDialog::getSaveFileName(parent, title, start, filter, nullptr,
                                               QFileDialog::DontConfirmOverwrite));
}

std::optional<QString> DialogPrompts::choose_folder(QWidget* parent, const QString& title, const QString& start) {
    return chosen(QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly));
}

}  // namespace tour::widgets
