/*
 * Turns the fixed-width 800-byte title block into display strings, and answers from it and the
 * tour options whether the two information windows are offered.
 */
#include "player/session/info_windows.h"

#include <algorithm>

#include "package/fixed_text.h"
#include "platform/display_text.h"

namespace tour::player {

namespace {

// A field's text ends at its first zero byte, as a window shows it.
std::string field_text(std::span<const char> field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    // A field with no zero byte is taken whole; the text is then trimmed and converted for
    // display.
    return platform::display_text(package::trimmed_text(field.first(static_cast<std::size_t>(end - field.begin()))));
}

}  // namespace

TitleInfoTexts title_info_texts(std::span<const char, 800> wtt) {
    TitleInfoTexts texts;
    std::size_t at = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Fields lie back to back in kTitleInfoWidths order, each starting where the previous one
        // ended.
        const std::size_t width = package::kTitleInfoWidths[i];
        texts[i] = field_text(wtt.subspan(at, width));
        at += width;
    }
    return texts;
}

bool author_window_due(std::span<const char, 800> wtt) {
    return !field_text(wtt.first(package::kTitleInfoWidths[0])).empty();
}

bool about_offered(const package::TourOptions& options) { return options.about_disabled == 0; }

}  // namespace tour::player
