#include "package/fixed_text.h"

#include <algorithm>

namespace tour::package {

namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Number of bytes of the UTF-8 sequence that starts with `c`; 0 for a
// byte that cannot start one.
std::size_t sequence_length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 0;
}

bool is_blank(unsigned char c) { return c == ' ' || c == 0; }

}  // namespace

std::string_view cut_text(std::string_view text, std::size_t width) {
    if (text.size() <= width) return text;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // When the byte after the cut continues a character, step back to that
    // character's lead byte and cut before it if it does not fit whole.
    std::size_t end = width;
    std::size_t lead = end;
    while (lead > 0 && end - lead < 3 && is_continuation(byte(lead))) --lead;
    if (lead < end && sequence_length(byte(lead)) > end - lead) end = lead;
    return text.substr(0, end);
}

void put_text(std::span<std::uint8_t> field, std::string_view text, char pad) {
    auto cut = cut_text(text, field.size());
    std::copy(cut.begin(), cut.end(), field.begin());
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(cut.size()), field.end(),
              static_cast<std::uint8_t>(pad));
}

std::string trimmed_text(std::span<const std::uint8_t> field) {
    std::size_t b = 0, e = field.size();
    while (b < e && is_blank(field[b])) ++b;
    while (e > b && is_blank(field[e - 1])) --e;
    return std::string(reinterpret_cast<const char*>(field.data()) + b, e - b);
}

}  // namespace tour::package
