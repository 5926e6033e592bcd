// The names that records carry: relative to the tour folder, with "\" (or
// "/") between folders. A package may come from anywhere, so every name is
// checked before anything is written: it must stay inside the tour folder.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tour::setup {

// Empty when `name` (already trimmed) is a usable relative file name;
// otherwise why not: empty, longer than 255 bytes, a control character,
// absolute, a drive letter, an empty, "." or ".." folder segment.
std::string name_problem(std::string_view name);

// The folder segments and file name that a record's name is written to:
// a leading "OBJECT\" (and every later "OBJECT\") becomes "OBJ\", and both
// "\" and "/" separate segments. Call only for names without a problem.
std::vector<std::string> install_segments(std::string_view name);

// The same as one relative path with "/" separators.
std::string install_path(std::string_view name);

// The tour's name: the start file's name before its first ".", trimmed.
// Empty when that is not usable as a folder name.
std::string tour_name_of(std::string_view start_file);

// The name with surrounding spaces and zero bytes removed.
std::string_view trim(std::string_view text);

// True when `name` ends in `suffix`, compared without regard to ASCII case.
bool ends_with_nocase(std::string_view name, std::string_view suffix);

}  // namespace tour::setup
