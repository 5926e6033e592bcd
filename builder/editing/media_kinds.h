// What a file attached to a panorama is, by its name: the kinds of object
// the object editor accepts, the movies of the panorama movie dialog and
// the sounds that preview through the media commands.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tour::builder {

enum class ObjectKind {
    None,     // not a kind of object (or no path at all)
    Picture,  // ".jpg", ".jpeg"
    Video,    // ".avi", ".mpg", ".flv", ".f4v", ".mov", ".mp4", ".mkv", ".wmv", ".mts"
    Flash,    // ".swf"
    WebPage,  // ".htm"
    Program,  // ".exe"
    WebLink,  // an address: "http://..." or "https://..."
};

// The kind of an object path, by its lower-cased ending (or its start, for
// an address).
ObjectKind object_kind(std::string_view path);

// True for a file name the object editor lists: any kind but an address.
bool is_object_file_name(std::string_view name);

// The movies of `folder` (platform::is_movie_file): those ending in ".avi"
// first, then ".mpg", and so on in the order of platform::kMovieEndings;
// each group sorted without regard to case.
std::vector<std::string> list_movie_files(const std::filesystem::path& folder);

// The object files of `folder` (is_object_file_name), sorted without
// regard to case; at most kMaxFolderEntries.
std::vector<std::string> list_object_files(const std::filesystem::path& folder);

// The media commands that preview a sound: every device stopped and
// closed, then the file opened under the alias "MP3" as the device its
// ending names (".mp3" Mpegvideo, ".wav" Waveaudio, ".mid" sequencer), an
// MP3 set to `volume` (0..1000), and played. For any other file, or a name
// the command could not carry (a double quote), only the stop and close.
std::vector<std::string> sound_preview_commands(const std::filesystem::path& file, int volume);

// What the builder's previews stop everything with.
inline constexpr std::string_view kStopAll = "Stop  All";
inline constexpr std::string_view kCloseAll = "Close All";

}  // namespace tour::builder
