// UTF-8 as the whole system reads it, the one rule for where a character
// of a text starts and ends. A character is a well-formed sequence: a lead
// byte C2..F4 and its continuation bytes, with no overlong form, no
// surrogate (U+D800..U+DFFF) and nothing above U+10FFFF. Any other byte
// stands alone: texts from older systems are Windows-1252 bytes.
#pragma once
#include <cstddef>
#include <string_view>

namespace tour::platform {

// The bytes of the well-formed character that starts at `at`, or 0 when
// the bytes there do not start one (the byte at `at` then stands alone).
std::size_t utf8_character_length(std::string_view text, std::size_t at);

// True when every byte of `text` belongs to a well-formed character.
bool is_valid_utf8(std::string_view text);

// The longest prefix of `text` of at most `width` bytes that does not
// split a character; bytes that stand alone may be cut anywhere.
std::string_view cut_utf8(std::string_view text, std::size_t width);

}  // namespace tour::platform
