/*
 * Implements the string helpers behind FixedText. They cut to a byte width at the first NUL
 * without splitting UTF-8 characters, keep CR LF pairs whole, trim, normalize line breaks and
 * check a value against its TextRule.
 */
#include "project/fixed_text.h"

#include "platform/utf8.h"

namespace tour::project {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\0'; }

}  // namespace

std::string_view cut_to_width(std::string_view text, std::size_t width) {
    // With no NUL, find returns npos and substr keeps the whole text.
    return platform::cut_utf8(text.substr(0, text.find('\0')), width);
}

std::string_view cut_lines_to_width(std::string_view text, std::size_t width) {
    std::string_view cut = cut_to_width(text, width);
    // Example: "ab\r\ncd" at width 3 cuts to "ab\r"; the byte after it is the LF, so the CR is
    // dropped too, giving "ab".
    if (!cut.empty() && cut.back() == '\r' && cut.size() < text.size() && text[cut.size()] == '\n')
        cut.remove_suffix(1);
    return cut;
}

std::string_view trim_text(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string with_crlf_breaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            // A CR followed by LF is one break, so the LF is skipped; "a\rb\nc" becomes
            // "a\r\nb\r\nc".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

bool text_accepted(TextRule rule, std::string_view value) {
    bool one_line = rule == TextRule::Line || rule == TextRule::Field;
    bool no_bar = rule == TextRule::Field || rule == TextRule::FieldLines;
    if (one_line && value.find_first_of("\r\n") != std::string_view::npos) return false;
    if (no_bar && value.find('|') != std::string_view::npos) return false;
    return true;
}

std::string_view refusal_reason(TextRule rule) {
    switch (rule) {
        case TextRule::Line: return "This text must stay on one line.";
        case TextRule::Field: return "This text must stay on one line and cannot contain \"|\".";
        case TextRule::Lines: return "";
        case TextRule::FieldLines: return "This text cannot contain \"|\".";
    }
    return "";
}

}  // namespace tour::project
