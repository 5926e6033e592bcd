/*
 * put_text copies a prefix of the text that does not split a UTF-8 character and pads the rest of
 * the field. trimmed_text removes spaces and zero bytes from both ends.
 */
#include "package/fixed_text.h"

#include <algorithm>

#include "platform/utf8.h"

namespace tour::package {

namespace {

bool is_blank(unsigned char c) { return c == ' ' || c == 0; }

}  // namespace

void put_text(std::span<std::uint8_t> field, std::string_view text, char pad) {
    auto cut = platform::cut_utf8(text, field.size());
    std::copy(cut.begin(), cut.end(), field.begin());
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(cut.size()), field.end(),
              static_cast<std::uint8_t>(pad));
}

std::string trimmed_text(std::span<const std::uint8_t> field) {
    // For example, a field holding "  ab\0\0" gives "ab", and a field that is all blanks gives an
    // empty string.
    std::size_t b = 0, e = field.size();
    while (b < e && is_blank(field[b])) ++b;
    while (e > b && is_blank(field[e - 1])) --e;
    return std::string(reinterpret_cast<const char*>(field.data()) + b, e - b);
}

}  // namespace tour::package
