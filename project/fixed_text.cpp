#include "project/fixed_text.h"

namespace tour::project {

namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the UTF-8 sequence that `lead` starts, 0 when it starts none.
std::size_t sequence_length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool is_blank(char c) { return c == ' ' || c == '\0'; }

}  // namespace

std::string_view cut_to_width(std::string_view text, std::size_t width) {
    text = text.substr(0, text.find('\0'));
    if (text.size() <= width) return text;
    // Look back for the lead byte of a character that the cut would split.
    std::size_t start = width;
    while (start > 0 && width - start < 3 && is_continuation(static_cast<unsigned char>(text[start])))
        --start;
    std::size_t length = sequence_length(static_cast<unsigned char>(text[start]));
    if (start < width && length > width - start && start + length <= text.size()) {
        bool whole = true;
        for (std::size_t i = start + 1; i < start + length; ++i)
            whole = whole && is_continuation(static_cast<unsigned char>(text[i]));
        if (whole) return text.substr(0, start);
    }
    return text.substr(0, width);
}

std::string_view cut_lines_to_width(std::string_view text, std::size_t width) {
    std::string_view cut = cut_to_width(text, width);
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
