// Texts of the project as UTF-8 for showing them. On this platform texts
// are UTF-8; a text that is not valid UTF-8 comes from an older system and
// is taken as Windows-1252.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace tour::platform {

// A number for a message, its digits grouped by commas ("5,000,000").
std::string grouped_number(std::uint64_t n);

// `text` unchanged when it is valid UTF-8, otherwise decoded byte by byte
// as Windows-1252.
std::string display_text(std::string_view text);

}  // namespace tour::platform
