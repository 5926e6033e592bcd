// The title information dialog ("Virtual Reality") without its window:
// the six texts of the tour's title window as the boxes hold them. "New"
// empties the boxes; "Ok" stores them into the project.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "builder/editing/builder_model.h"

namespace tour::builder {

enum class TitleField { Title, Company, Designer, WebPage, Email, Requirements };
inline constexpr std::size_t kTitleFields = 6;

struct TitleFieldInfo {
    std::string_view label;
    std::size_t width;  // bytes the project keeps
};

// " Title", " Company", " Designer", " web page", " email", " Requirements".
TitleFieldInfo title_field_info(TitleField field);

class TitleInfoEditor {
public:
    explicit TitleInfoEditor(BuilderModel& model);

    const std::string& box(TitleField field) const { return boxes_[static_cast<std::size_t>(field)]; }
    void set_box(TitleField field, std::string_view text) { boxes_[static_cast<std::size_t>(field)] = text; }
    // "New".
    void clear_boxes();
    // "Ok": the six texts, trimmed, into the project; the refusal when one
    // cannot be stored (nothing is stored then).
    Messages ok();

private:
    BuilderModel& model_;
    std::array<std::string, kTitleFields> boxes_;
};

}  // namespace tour::builder
