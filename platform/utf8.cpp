/*
 * Decodes UTF-8 by the rule the header states. utf8_character_length checks one sequence at a
 * position, and is_valid_utf8 and cut_utf8 both step through the text with it, treating any
 * position where it gives 0 as a single byte that stands alone.
 */
#include "platform/utf8.h"

namespace tour::platform {

namespace {

// A continuation byte has the bit pattern 10xxxxxx.
bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t utf8_character_length(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong two-byte forms, and F5 and above would go past U+10FFFF,
    // so these leads give length 0.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // A sequence cut short by the end gives 0; this check also keeps the read of the second byte
    // in range.
    if (length == 0 || text.size() - at < length) return 0;
    // The second byte's range excludes overlong forms, surrogates and
    // code points above U+10FFFF.
    const auto second = static_cast<unsigned char>(text[at + 1]);
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    // Only E0, F0, ED and F4 narrow the range. For example, ED A0 has A0 above 9F and would be a
    // surrogate, so it gives 0. For every other lead, 80..BF is just the continuation test.
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return 0;
    // The bytes after the second need only be continuation bytes.
    for (std::size_t k = 2; k < length; ++k)
        if (!is_continuation(static_cast<unsigned char>(text[at + k]))) return 0;
    return length;
}

// Stops at the first byte that stands alone; an empty text is valid.
bool is_valid_utf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8_character_length(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string_view cut_utf8(std::string_view text, std::size_t width) {
    // A text that fits is returned whole, valid or not.
    if (text.size() <= width) return text;
    std::size_t end = 0;
    while (end < width) {
        const std::size_t length = utf8_character_length(text, end);
        // A byte that stands alone moves the cut by one byte.
        const std::size_t step = length == 0 ? 1 : length;
        // A character that would cross the width is left out whole. For "ab\xC3\xA9" with width 3,
        // the cut reaches 2, then 2 + 2 > 3 stops it, giving "ab".
        if (end + step > width) break;
        end += step;
    }
    // The result views the caller's text and is valid only while that text lives.
    return text.substr(0, end);
}

}  // namespace tour::platform
