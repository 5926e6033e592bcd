/*
 * Converts model paths to their stored form and back. stored_path keeps FULL paths as they are and
 * reduces the others to the kind's prefix plus the file name. resolve_stored_path undoes this by
 * joining the value to the project folder, while keeping "#empty", object web links and absolute
 * values. native_path turns a model path into a filesystem path for opening the file.
 */
#include "project/stored_path.h"

#include <algorithm>
#include <cctype>

#include "platform/web_browser.h"

namespace tour::project {

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Only text is lowered, so prefix must be given in lower case.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

std::string with_native_separators(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string_view without_leading_separators(std::string_view s) {
    while (!s.empty() && is_separator(s.front())) s.remove_prefix(1);
    return s;
}

// A web link that an older LOCAL writer put behind the object prefix.
std::string_view link_behind_object_prefix(std::string_view stored) {
    std::string_view rest = without_leading_separators(stored);
    if (starts_with_nocase(rest, "obj") && rest.size() > 3 && is_separator(rest[3])) rest.remove_prefix(4);
    return is_web_link(rest) ? rest : std::string_view{};
}

// An absolute path in a LOCAL project: a value that starts at the root
// (other than the kind's own sub-folder, "/QLF/...") or with a drive letter.
// The builder never writes one; the path utility does when it moves the
// files of a kind to another folder.
bool is_absolute_value(std::string_view stored, PathKind kind) {
    // A drive letter, a colon and a separator, as in "D:\x.jpg", count as absolute whatever the
    // kind.
    if (stored.size() >= 3 && stored[1] == ':' && is_separator(stored[2]) &&
        std::isalpha(static_cast<unsigned char>(stored[0])))
        return true;
    if (stored.empty() || stored.front() != '/') return false;
    std::string_view sub = local_prefix(kind).substr(1);  // "QLF\"
    std::string_view rest = stored.substr(1);
    // Compares all of sub except its trailing backslash, ignoring case, then needs a separator in
    // that place: "/QLF/x.jpg" is the kind's own folder, while "/srv/x.jpg" differs at 's' and
    // "/QL" is too short, so both are absolute.
    if (rest.size() < sub.size()) return true;
    for (std::size_t i = 0; i + 1 < sub.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(rest[i])) != std::tolower(static_cast<unsigned char>(sub[i])))
            return true;
    return !is_separator(rest[sub.size() - 1]);
}

}  // namespace

std::string_view local_prefix(PathKind kind) {
    switch (kind) {
        case PathKind::Panorama: return "\\QLF\\";
        case PathKind::PanoramaSound: return "\\WAV\\";
        case PathKind::MapImage: return "\\MAP\\";
        case PathKind::ObjectFile: return "\\OBJ\\";
        case PathKind::BackgroundSound: return "\\BGSOUND\\";
        case PathKind::PanoramaVideo: return "\\AVI\\";
    }
    // Reached only for a value outside the listed enumerators.
    return "\\";
}

std::string_view file_name_part(std::string_view path) {
    auto slash = path.find_last_of("\\/");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view display_name(std::string_view path) {
    std::string_view name = file_name_part(path);
    // Cuts at the first dot, so "a.b.jpg" gives "a", and a name without a dot stays whole.
    return name.substr(0, name.find('.'));
}

std::string_view sound_list_name(std::string_view path) {
    return path == kNoSound ? std::string_view("empty") : display_name(path);
}

bool is_web_link(std::string_view path) {
    while (!path.empty() && (path.front() == ' ' || path.front() == '\t')) path.remove_prefix(1);
    return platform::is_web_address(path);
}

std::string stored_path(std::string_view path, PathMode mode, PathKind kind) {
    if (mode == PathMode::Full) return std::string(path);
    if (kind == PathKind::PanoramaSound && path == kNoSound) return std::string(path);
    if (kind == PathKind::ObjectFile && is_web_link(path)) return std::string(path);
    // An empty path gives the bare prefix, such as "\AVI\", which the reader reads back as empty.
    return std::string(local_prefix(kind)) + std::string(file_name_part(path));
}

std::string resolve_stored_path(std::string_view stored, PathMode mode, PathKind kind,
                                const std::filesystem::path& project_folder) {
    if (mode == PathMode::Full) return std::string(stored);
    if (kind == PathKind::PanoramaSound && stored == kNoSound) return std::string(stored);
    if (kind == PathKind::ObjectFile) {
        std::string_view link = link_behind_object_prefix(stored);
        if (!link.empty()) return std::string(link);
    }
    if (file_name_part(stored).empty()) return {};
    if (is_absolute_value(stored, kind)) return std::string(stored);
    // Trailing separators of the folder are cut, except a lone root. "\QLF\x.jpg" in /t/a/ gives
    // "/t/a/QLF/x.jpg", in / it gives "/QLF/x.jpg", and an empty folder gives "./QLF/x.jpg".
    std::string folder = project_folder.generic_string();
    std::string_view base = folder;
    while (base.size() > 1 && is_separator(base.back())) base.remove_suffix(1);
    if (base.empty()) base = ".";
    std::string out(base);
    if (base != "/") out.push_back('/');
    out.append(with_native_separators(without_leading_separators(stored)));
    return out;
}

std::filesystem::path native_path(std::string_view path, const std::filesystem::path& project_folder) {
    if (path.empty() || path == kNoSound) return {};
    std::filesystem::path p(with_native_separators(path));
    // On POSIX, std::filesystem does not treat "C:/x" as absolute, so the drive letter is checked
    // by hand.
    bool drive_letter = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
    if (p.is_absolute() || drive_letter) return p;
    return project_folder / p;
}

}  // namespace tour::project
