/*
 * Builds a form with one line edit per title field, each labelled and capped by title_field_info.
 * Every user edit goes straight to the editor through set_box, and show_boxes copies the editor's
 * values back into the boxes, both at construction and after New clears them. Ok asks the editor
 * to accept the values, shows each refusal message and closes only when there are none. Cancel
 * rejects without asking the editor anything.
 */
#include "builder/app/title_info_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "builder/app/builder_prompts.h"
#include "builder/editing/object_texts.h"

namespace tour::builder {

TitleInfoDialog::TitleInfoDialog(TitleInfoEditor& editor, BuilderPrompts& prompts, QWidget* parent)
    : QDialog(parent), editor_(editor), prompts_(prompts) {
    setWindowTitle(qtext(texts::kTitleInfoTitle));
    auto* form = new QFormLayout;
    for (std::size_t k = 0; k < kTitleFields; ++k) {
        const auto field = static_cast<TitleField>(k);
        const TitleFieldInfo info = title_field_info(field);
        auto* box = new QLineEdit(this);
        // The project keeps bytes; a box may not hold more characters than that.
        box->setMaxLength(static_cast<int>(info.width));
        box->setMinimumWidth(360);
        // textEdited fires only on user typing, not on setText, so show_boxes refilling the boxes
        // does not echo the same values back into the editor.
        connect(box, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { editor_.set_box(field, text.toStdString()); });
        form->addRow(qtext(info.label), box);
        // boxes_ is indexed by field number, so show_boxes can walk it with the same k to address
        // the same field.
        boxes_[k] = box;
    }

    new_ = new QPushButton(tr("New"), this);
    ok_ = new QPushButton(tr("Ok"), this);
    cancel_ = new QPushButton(tr("Cancel"), this);
    ok_->setDefault(true);
    connect(new_, &QPushButton::clicked, this, [this] {
        editor_.clear_boxes();
        show_boxes();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        const Messages refusal = editor_.ok();
        for (const Message& m : refusal) prompts_.show(this, m);
        // On any refusal the dialog stays open with the user's entries intact, so they can correct
        // them and press Ok again.
        if (refusal.empty()) accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    show_boxes();
}

void TitleInfoDialog::show_boxes() {
    for (std::size_t k = 0; k < kTitleFields; ++k)
        boxes_[k]->setText(QString::fromStdString(editor_.box(static_cast<TitleField>(k))));
}

}  // namespace tour::builder
