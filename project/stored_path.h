// Paths as the project file stores them. A FULL project keeps each path as
// it is; a LOCAL one keeps only the file name behind a sub-folder of its
// kind ("\QLF\hall.jpg"), and the reader joins that to the folder that holds
// the project file. Both "\" and "/" separate folders; paths made by the
// reader use the native separator.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace tour::project {

// How paths are written and read. OPTION is read like LOCAL and never written.
enum class PathMode { Full, Local, Option };

// The kinds of stored paths, each with its LOCAL sub-folder.
enum class PathKind {
    Panorama,         // "\QLF\"
    PanoramaSound,    // "\WAV\"
    MapImage,         // "\MAP\"
    ObjectFile,       // "\OBJ\"
    BackgroundSound,  // "\BGSOUND\"
    PanoramaVideo,    // "\AVI\"
};

// The sound slot of a panorama without a sound.
inline constexpr std::string_view kNoSound = "#empty";

// The LOCAL prefix of a kind, e.g. "\QLF\".
std::string_view local_prefix(PathKind kind);

// The text after the last "\" or "/".
std::string_view file_name_part(std::string_view path);

// The file name part cut at its first "." ("C:\a\hall.jpg" is "hall").
std::string_view display_name(std::string_view path);

// A panorama sound as the project sound list shows it: "empty" for
// "#empty", otherwise its display name.
std::string_view sound_list_name(std::string_view path);

// True for an object "file" that is a web address ("http://", "https://").
bool is_web_link(std::string_view path);

// The text the writer puts in the file for `path` of this kind: unchanged
// in FULL mode; in LOCAL mode the kind's prefix and the file name part
// ("#empty" and web links stay as they are).
std::string stored_path(std::string_view path, PathMode mode, PathKind kind);

// The path the reader puts in the model for a stored value: FULL values
// unchanged; LOCAL and OPTION values joined to `project_folder` ("\QLF\x.jpg"
// in /t/a becomes /t/a/QLF/x.jpg). A stored value that names no file (a bare
// prefix such as "\MAP\") reads as empty; "#empty", web links and absolute
// paths ("/srv/x.jpg", "D:\x.jpg", as the path utility writes them) stay.
std::string resolve_stored_path(std::string_view stored, PathMode mode, PathKind kind,
                                const std::filesystem::path& project_folder);

// A path of the model as a native path for opening the file: "\" becomes
// "/", and a relative path is taken inside `project_folder`. Empty for an
// empty path and for "#empty".
std::filesystem::path native_path(std::string_view path, const std::filesystem::path& project_folder);

}  // namespace tour::project
