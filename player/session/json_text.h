// Small helpers for writing JSON by hand: quoted strings (bytes that are
// not UTF-8 are read as Windows-1252, as the tours' older texts are) and
// numbers.
#pragma once
#include <string>
#include <string_view>

namespace tour::player {

// `text` as a JSON string literal, quotes included.
std::string json_string(std::string_view text);

// A float as JSON: shortest form that reads back the same; non-finite as null.
std::string json_number(float value);

}  // namespace tour::player
