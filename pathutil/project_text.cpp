#include "pathutil/project_text.h"

#include "project/stored_path.h"

namespace tour::pathutil {

namespace {

constexpr KindInfo kKinds[] = {
    {PathKind::Panoramas, "Panoramas", "##QL_QLF", Rewrite::Rebuild, "--panoramas"},
    {PathKind::Speech, "Audio Speech", "##QL_SND", Rewrite::Rebuild, "--sounds"},
    {PathKind::Background, "BackGr sound", "##QL_BSN", Rewrite::Replace, "--background"},
    {PathKind::Map, "Map image", "##QL_MAP", Rewrite::Replace, "--map"},
    {PathKind::Objects, "Objects", "##QL_OBJ", Rewrite::Replace, "--objects"},
    {PathKind::Videos, "AVI,MPG", "##QL_AVI", Rewrite::Replace, "--videos"},
};
static_assert(std::size(kKinds) == kKindCount);

constexpr std::string_view kLineEnd = "\r\n";

bool is_separator(char c) { return c == '\\' || c == '/'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view without_indent(std::string_view line) {
    while (!line.empty() && is_blank(line.front())) line.remove_prefix(1);
    return line;
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool is_of_kind(std::string_view line, const KindInfo& kind) { return line_key(line) == kind.key; }

// The path a line of the kind holds: the value, or for an object line the
// first of its "|"-separated fields.
std::string_view path_of(std::string_view line, PathKind kind) {
    std::string_view value = line_value(line);
    if (kind == PathKind::Objects) value = trim(value.substr(0, value.find('|')));
    return value;
}

// The folder of a path that names a file in a folder; empty for "#empty",
// web links, bare names and a folder alone (an empty slot, "\OBJ\").
std::string_view folder_of_path(std::string_view path) {
    if (path == project::kNoSound || project::is_web_link(path)) return {};
    if (project::file_name_part(path).empty()) return {};
    return folder_part(path);
}

std::string without_trailing_separators(std::string_view folder) {
    while (folder.size() > 1 && is_separator(folder.back())) folder.remove_suffix(1);
    return std::string(folder);
}

// The separator that joins a file name to `folder`: the one the folder
// itself uses ("C:\Pics" wants "\", "/home/pics" wants "/").
char separator_for(std::string_view folder) {
    if (folder.find('\\') != std::string_view::npos) return '\\';
    if (folder.find('/') != std::string_view::npos) return '/';
    return '\\';
}

std::string join(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (out.empty() || !is_separator(out.back())) out.push_back(separator_for(folder));
    out.append(name);
    return out;
}

// Rebuilt line: key, blank, tab, "= ", new folder, separator, file name.
// Lines without a file to move ("#empty", an empty value) stay as they are.
bool rebuild(std::string& line, const KindInfo& kind, std::string_view new_folder) {
    std::string_view path = path_of(line, kind.kind);
    if (path.empty() || path == project::kNoSound || project::is_web_link(path)) return false;
    std::string_view name = project::file_name_part(path);
    if (name.empty()) return false;
    std::string rebuilt = std::string(kind.key) + " \t= " + join(new_folder, name);
    if (rebuilt == line) return false;
    line = std::move(rebuilt);
    return true;
}

// Whether the folder of `length` characters at `at` in `text` stands there
// as the whole folder of a file: a separator and a name follow it, and it
// does not continue a longer name on its left.
bool whole_folder_at(std::string_view text, std::size_t at, std::size_t length) {
    const std::size_t name = at + length + 1;
    if (name >= text.size() || !is_separator(text[name - 1])) return false;
    if (text[name] == '|' || is_blank(text[name])) return false;
    if (at == 0) return true;
    char before = text[at - 1];
    return is_blank(before) || before == '=' || before == '|' || before == '"';
}

// Replaces the whole-folder occurrences of `old_folder` in the value part
// of the line.
bool replace(std::string& line, std::string_view old_folder, std::string_view new_folder) {
    const std::size_t value_at = line.find('=');
    if (value_at == std::string::npos || old_folder.empty()) return false;
    bool changed = false;
    std::size_t at = line.find(old_folder, value_at + 1);
    while (at != std::string::npos) {
        if (whole_folder_at(line, at, old_folder.size())) {
            line.replace(at, old_folder.size(), new_folder);
            changed = true;
            at += new_folder.size();
        } else {
            at += 1;
        }
        at = line.find(old_folder, at);
    }
    return changed;
}

}  // namespace

std::span<const KindInfo> kinds() { return kKinds; }

const KindInfo& info(PathKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

std::string_view line_key(std::string_view line) {
    line = without_indent(line);
    return line.size() >= 8 ? line.substr(0, 8) : std::string_view{};
}

std::string_view line_value(std::string_view line) {
    auto eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view{} : trim(line.substr(eq + 1));
}

std::string_view folder_part(std::string_view path) {
    auto last = path.find_last_of("\\/");
    return last == std::string_view::npos ? std::string_view{} : path.substr(0, last);
}

std::string loaded_text(std::string_view file_text) {
    std::string out;
    out.reserve(file_text.size() + file_text.size() / 16);
    bool seen_equals = false;  // in the current line
    for (char c : file_text) {
        if (c == '\n') seen_equals = false;
        if (c == '=' && !seen_equals) {
            seen_equals = true;
            if (out.empty() || out.back() != '\t') out.push_back('\t');
        }
        out.push_back(c);
    }
    return out;
}

ProjectText::ProjectText(std::string text) : text_(std::move(text)), lines_(split_lines(text_)) {
    for (const auto& kind : kKinds) {
        for (const auto& line : lines_) {
            if (!is_of_kind(line, kind)) continue;
            std::string_view folder = folder_of_path(path_of(line, kind.kind));
            if (folder.empty()) continue;
            folders_[index(kind.kind)] = std::string(folder);
            break;
        }
    }
}

int ProjectText::change_folder(PathKind kind, std::string_view new_folder_text) {
    const std::string new_folder = without_trailing_separators(new_folder_text);
    if (new_folder.empty()) return 0;
    const KindInfo& k = info(kind);
    std::string& current = folders_[index(kind)];
    int changed = 0;
    for (auto& line : lines_) {
        if (!is_of_kind(line, k)) continue;
        if (k.rewrite == Rewrite::Rebuild ? rebuild(line, k, new_folder)
                                          : replace(line, current, new_folder))
            ++changed;
    }
    current = new_folder;
    text_.clear();
    for (const auto& line : lines_) (text_ += line) += kLineEnd;
    return changed;
}

}  // namespace tour::pathutil
