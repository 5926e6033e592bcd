// Names of the files that travel beside a compiled tour program: the
// object file (".spd") and the external panorama file (".spe"). Both are
// the program's name up to its first "." with the new extension, in the
// program's own folder; the player derives them from its own path the
// same way.
#pragma once
#include <filesystem>
#include <string_view>

namespace tour::package {

inline constexpr std::string_view kObjectFileExtension = ".spd";
inline constexpr std::string_view kPanoramaFileExtension = ".spe";

// `program` with everything from the first "." of its file name replaced
// by `extension`. Only the file name is cut, never a folder name, so a
// dotted folder ("~/.local", "../tours") keeps the companions beside the
// program.
std::filesystem::path companion_path(const std::filesystem::path& program,
                                     std::string_view extension);

}  // namespace tour::package
