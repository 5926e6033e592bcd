/*
 * Sorts files attached to a panorama into kinds by their names, lists the movie and object files
 * of a folder, and builds the media command strings that preview a sound. object_kind tests in a
 * fixed order and the first test that matches decides the kind. is_object_file_name and
 * list_object_files build on object_kind. list_movie_files regroups the names of a folder by
 * ending.
 */
#include "builder/editing/media_kinds.h"

#include "builder/editing/folder_lists.h"
#include "platform/file_kinds.h"
#include "project/stored_path.h"

namespace tour::builder {

namespace fs = std::filesystem;

ObjectKind object_kind(std::string_view path) {
    // Addresses are tested first, so an address ending in ".htm" is a WebLink and never a WebPage.
    if (project::is_web_link(path)) return ObjectKind::WebLink;
    if (is_jpeg_name(path)) return ObjectKind::Picture;
    if (platform::is_movie_file(path)) return ObjectKind::Video;
    if (ends_with_nocase(path, ".swf")) return ObjectKind::Flash;
    if (ends_with_nocase(path, ".htm")) return ObjectKind::WebPage;
    if (ends_with_nocase(path, ".exe")) return ObjectKind::Program;
    return ObjectKind::None;
}

bool is_object_file_name(std::string_view name) {
    const ObjectKind kind = object_kind(name);
    // Only None and WebLink are left out of the object list.
    return kind != ObjectKind::None && kind != ObjectKind::WebLink;
}

std::vector<std::string> list_movie_files(const fs::path& folder) {
    const std::vector<std::string> all =
        list_matching_files(folder, [](const std::string& n) { return platform::is_movie_file(n); });
    std::vector<std::string> names;
    // The outer loop runs over the endings, so names come out grouped in the order of
    // kMovieEndings, each group keeping the order of `all`. The cap is checked on each push, so
    // adding stops at kMaxFolderEntries names.
    for (std::string_view ending : platform::kMovieEndings)
        for (const auto& name : all)
            if (ends_with_nocase(name, ending) && names.size() < kMaxFolderEntries) names.push_back(name);
    return names;
}

std::vector<std::string> list_object_files(const fs::path& folder) {
    auto names = list_matching_files(folder, [](const std::string& n) { return is_object_file_name(n); });
    // Truncation keeps the first kMaxFolderEntries names in list order.
    if (names.size() > kMaxFolderEntries) names.resize(kMaxFolderEntries);
    return names;
}

std::vector<std::string> sound_preview_commands(const fs::path& file, int volume) {
    std::vector<std::string> commands{std::string(kStopAll), std::string(kCloseAll)};
    const std::string path = file.string();
    // A double quote would end the quoted path inside the Open command early, so such a name, like
    // an empty path, gets only the stop and close commands.
    if (path.empty() || path.find('"') != std::string::npos) return commands;
    std::string_view device;
    if (ends_with_nocase(path, ".mp3")) device = "Mpegvideo";
    else if (ends_with_nocase(path, ".wav")) device = "Waveaudio";
    else if (ends_with_nocase(path, ".mid")) device = "sequencer";
    else return commands;
    // Every device gets the alias MP3, so one "play MP3" serves all three. For example,
    // "C:\s\a.wav" gives: Open "C:\s\a.wav" Type Waveaudio Alias MP3.
    commands.push_back("Open \"" + path + "\" Type " + std::string(device) + " Alias MP3");
    // Only Mpegvideo gets a volume command. The value is clamped, so 1500 becomes 1000 and -5
    // becomes 0.
    if (device == "Mpegvideo") commands.push_back("setaudio MP3 volume to " + std::to_string(std::clamp(volume, 0, 1000)));
    commands.push_back("play MP3");
    return commands;
}

}  // namespace tour::builder
