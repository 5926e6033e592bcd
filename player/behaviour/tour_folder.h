// Files that a compiled tour names relative to its own folder: its sounds
// in "SOUND\" and "MP3\", its movies, its objects in "\OBJ\". The stored
// name loses its leading and trailing separators and is taken inside the
// tour's folder, with "\" read as a folder separator.
#pragma once
#include <filesystem>
#include <string_view>

namespace tour::player {

// The file `stored` names inside `folder`; empty when it names nothing.
std::filesystem::path tour_file(const std::filesystem::path& folder, std::string_view stored);

}  // namespace tour::player
