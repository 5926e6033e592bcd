// Fixed-width text fields of the package records: left-aligned bytes,
// padded on the right and cut at the width when longer. A cut never
// splits a UTF-8 character (platform/utf8.h).
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tour::package {

// Writes `text` into `field`, cut at the field's width (at a character
// boundary) and padded with `pad`.
void put_text(std::span<std::uint8_t> field, std::string_view text, char pad = ' ');
inline void put_text(std::span<char> field, std::string_view text, char pad = ' ') {
    put_text(std::span(reinterpret_cast<std::uint8_t*>(field.data()), field.size()), text, pad);
}

// The field's text with trailing (and leading) blanks and zero bytes removed.
std::string trimmed_text(std::span<const std::uint8_t> field);
inline std::string trimmed_text(std::span<const char> field) {
    return trimmed_text(
        std::span(reinterpret_cast<const std::uint8_t*>(field.data()), field.size()));
}

}  // namespace tour::package
