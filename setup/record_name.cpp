/*
 * Checks and translates record names. name_problem rejects any name that could reach outside the
 * tour folder. install_segments and install_path turn a checked name into its install location,
 * and tour_name_of derives the folder name from the start file. Both '\' and '/' count as
 * separators throughout, so a name using either cannot get past the segment checks.
 */
#include "setup/record_name.h"

#include "setup/setup_record.h"

namespace tour::setup {

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Example: "OBJ\a.jpg" gives "OBJ" and "a.jpg". A doubled separator ("a\\b") or a trailing one
// ("a\") gives an empty part, which name_problem rejects.
std::vector<std::string_view> split(std::string_view name) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || is_separator(name[i])) {
            parts.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Lowercases ASCII letters only, so every other byte must match exactly.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\0'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool ends_with_nocase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    name = name.substr(name.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (lower(name[i]) != lower(suffix[i])) return false;
    return true;
}

std::string name_problem(std::string_view name) {
    if (name.empty()) return "empty name";
    if (name.size() > kNameSize) return "name longer than 255 bytes";
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return "control character in name";
    }
    // The leading separator is tested before splitting, since its empty first part would otherwise
    // be reported as an empty folder.
    if (is_separator(name.front())) return "absolute name";
    if (name.size() >= 2 && name[1] == ':') return "name with a drive letter";
    for (std::string_view part : split(name)) {
        if (part.empty()) return "empty folder in name";
        if (part == "." || part == "..") return "name leads out of the tour folder";
    }
    return {};
}

std::vector<std::string> install_segments(std::string_view name) {
    std::string renamed(name);
    // Only a name that begins with "OBJECT\" is rewritten, but then every later "OBJECT\" is
    // rewritten too: "OBJECT\x\OBJECT\y.jpg" becomes "OBJ\x\OBJ\y.jpg". "OBJECT/a" is left as it
    // is.
    if (renamed.starts_with("OBJECT\\")) {
        std::string out;
        std::string_view rest = renamed;
        while (!rest.empty()) {
            if (rest.starts_with("OBJECT\\")) {
                out += "OBJ\\";
                rest.remove_prefix(7);
            } else {
                out += rest.front();
                rest.remove_prefix(1);
            }
        }
        renamed = out;
    }
    std::vector<std::string> segments;
    for (std::string_view part : split(renamed)) segments.emplace_back(part);
    return segments;
}

std::string install_path(std::string_view name) {
    std::string path;
    for (const auto& s : install_segments(name)) {
        if (!path.empty()) path += '/';
        path += s;
    }
    return path;
}

std::string tour_name_of(std::string_view start_file) {
    // With no '.', find gives npos and the whole name is used; "a.b.exe" gives "a".
    std::string_view name = trim(start_file.substr(0, start_file.find('.')));
    if (name.empty() || !name_problem(name).empty()) return {};
    // A separator would put the tour folder inside another folder.
    for (char c : name)
        if (is_separator(c)) return {};
    return std::string(name);
}

}  // namespace tour::setup
