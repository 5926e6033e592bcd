/*
 * Keeps the six title texts of the project in editable boxes indexed by TitleField. The
 * constructor copies the project's TitleInfo into the boxes, and ok() writes them back. Both
 * directions go through each_field, so the pairing of each box with its TitleInfo member is kept
 * in one place. ok() first fills a fresh TitleInfo and touches the project only when every text
 * was accepted and something differs.
 */
#include "builder/editing/title_info_editor.h"

#include "builder/editing/texts.h"

namespace tour::builder {

using project::TitleInfo;

namespace {

// The fields of TitleInfo in the order of TitleField.
template <typename Visit>
bool each_field(TitleInfo& info, Visit visit) {
    // The && chain stops at the first field whose visit returns false, so later fields are not
    // visited; ok() then discards the partly filled TitleInfo.
    return visit(TitleField::Title, info.title) && visit(TitleField::Company, info.company) &&
           visit(TitleField::Designer, info.designer) && visit(TitleField::WebPage, info.webPage) &&
           visit(TitleField::Email, info.email) && visit(TitleField::Requirements, info.requirements);
}

}  // namespace

TitleFieldInfo title_field_info(TitleField field) {
    switch (field) {
        case TitleField::Title: return {" Title", decltype(TitleInfo::title)::kWidth};
        case TitleField::Company: return {" Company", decltype(TitleInfo::company)::kWidth};
        case TitleField::Designer: return {" Designer", decltype(TitleInfo::designer)::kWidth};
        case TitleField::WebPage: return {" web page", decltype(TitleInfo::webPage)::kWidth};
        case TitleField::Email: return {" email", decltype(TitleInfo::email)::kWidth};
        // Requirements leaves the switch so that the single return after it also covers any value
        // outside the enumerators.
        case TitleField::Requirements: break;
    }
    return {" Requirements", decltype(TitleInfo::requirements)::kWidth};
}

TitleInfoEditor::TitleInfoEditor(BuilderModel& model) : model_(model) {
    // A copy is taken because each_field needs a non-const TitleInfo, while the visit here only
    // reads the texts.
    TitleInfo info = model_.project().titleInfo;
    each_field(info, [this](TitleField f, const auto& text) {
        set_box(f, text.str());
        return true;
    });
}

void TitleInfoEditor::clear_boxes() {
    for (auto& box : boxes_) box.clear();
}

Messages TitleInfoEditor::ok() {
    TitleInfo info;
    // Each box is trimmed and must fit its field's text type; one refusal makes the whole store
    // fail.
    const bool stored =
        each_field(info, [this](TitleField f, auto& text) { return text.set(project::trim_text(box(f))); });
    if (!stored)
        return {{MessageIcon::Warning, std::string(project::refusal_reason(project::TextRule::Field)),
                 std::string(texts::kWarning)}};
    // edit_project() is reached only when the trimmed texts differ from the stored ones, so
    // pressing Ok without changes leaves the project alone.
    if (!(info == model_.project().titleInfo)) model_.edit_project().titleInfo = info;
    return {};
}

}  // namespace tour::builder
