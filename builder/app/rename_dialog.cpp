/*
 * Builds the modal rename prompt from a label, a line edit at least 260 pixels wide and a button
 * box; Ok accepts and the custom cancel button rejects. new_name returns the edit's text as typed,
 * whether or not the dialog was accepted.
 */
#include "builder/app/rename_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "builder/app/builder_prompts.h"
#include "builder/editing/texts.h"

namespace tour::builder {

RenameDialog::RenameDialog(QWidget* parent) : QDialog(parent), edit_(new QLineEdit(this)) {
    setWindowTitle(qtext(texts::kRenameTitle));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QDialogButtonBox::Ok);
    // RejectRole makes this button raise the box's rejected signal, which reaches reject().
    buttons->addButton(qtext(texts::kRenameCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(qtext(texts::kRenameLabel), this));
    layout->addWidget(edit_);
    layout->addWidget(buttons);
    edit_->setMinimumWidth(260);
}

QString RenameDialog::new_name() const { return edit_->text(); }

}  // namespace tour::builder
