// Text fields of fixed width. A value longer than its field is cut to the
// width when it is stored; the cut is made in bytes and never splits a
// UTF-8 character. Fields that sit between "|" separators in the project
// file refuse a "|", and one-line fields refuse line breaks, so that a
// saved project always reads back as it was.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tour::project {

enum class TextRule {
    Line,        // one line; "|" allowed (a whole value of its own in the file)
    Field,       // one line, no "|" (one of several "|"-joined fields)
    Lines,       // may hold line breaks, kept as CR LF pairs; "|" allowed
    FieldLines,  // may hold line breaks (CR LF), no "|"
};

// The longest prefix of `text` that fits `width` bytes without splitting a
// UTF-8 character (bytes that are not valid UTF-8 count one by one).
// Stops at the first NUL byte, as a fixed-width field would.
std::string_view cut_to_width(std::string_view text, std::size_t width);

// As cut_to_width(), and never ends between the CR and the LF of a pair.
std::string_view cut_lines_to_width(std::string_view text, std::size_t width);

// `text` without blanks and NUL bytes at both ends.
std::string_view trim_text(std::string_view text);

// Every line break ("\r\n", a lone "\n" or a lone "\r") as a CR LF pair.
std::string with_crlf_breaks(std::string_view text);

// True when `value` may be stored in a field of this rule.
bool text_accepted(TextRule rule, std::string_view value);

// Why a field of this rule refused `value` (a sentence to show the user).
std::string_view refusal_reason(TextRule rule);

// A text of at most Width bytes (0: no limit) following Rule.
template <std::size_t Width, TextRule Rule = TextRule::Line>
class FixedText {
public:
    static constexpr std::size_t kWidth = Width;
    static constexpr TextRule kRule = Rule;

    FixedText() = default;

    // Stores `value` cut to the width; line breaks become CR LF pairs in
    // multi-line fields. Returns false, keeping the previous value, when
    // the rule refuses the value (see refusal_reason()).
    bool set(std::string_view value) {
        if (!text_accepted(Rule, value)) return false;
        if constexpr (Rule == TextRule::Lines || Rule == TextRule::FieldLines) {
            std::string normalized = with_crlf_breaks(value);
            value_ = std::string(cut_lines_to_width(normalized, Width ? Width : normalized.size()));
        } else {
            value_ = std::string(cut_to_width(value, Width ? Width : value.size()));
        }
        return true;
    }
    void clear() { value_.clear(); }

    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }
    operator std::string_view() const { return value_; }
    bool empty() const { return value_.empty(); }
    std::size_t size() const { return value_.size(); }

    friend bool operator==(const FixedText& a, const FixedText& b) = default;
    friend bool operator==(const FixedText& a, std::string_view b) { return a.value_ == b; }

private:
    std::string value_;
};

}  // namespace tour::project
