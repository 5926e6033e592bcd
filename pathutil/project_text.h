// The path utility's view of a project file: its text, line by line, and
// the folder that the paths of each kind currently live in. Changing the
// folder of a kind rewrites the lines of that kind and nothing else:
//
//   rebuild (panoramas, speech): every path of the kind becomes
//            new folder + separator + its file name, whatever its old folder;
//   replace (background sounds, map, objects, videos): the kind's current
//            folder is replaced by the new one where it stands as a whole
//            folder; paths in other folders stay as they are.
//
// The text is otherwise kept byte for byte: values that hold "=" (a web
// link, an info text) keep it, the "#empty" sound marker stays a marker,
// and lines of other keys (##QL_EXE among them) are never touched.
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tour::pathutil {

enum class PathKind { Panoramas, Speech, Background, Map, Objects, Videos };
inline constexpr std::size_t kKindCount = 6;

enum class Rewrite { Rebuild, Replace };

struct KindInfo {
    PathKind kind;
    std::string_view button;  // the window's button
    std::string_view key;     // the first 8 characters of the kind's lines
    Rewrite rewrite;
    std::string_view option;  // the command line's option
};

// The six kinds, in the window's order.
std::span<const KindInfo> kinds();
const KindInfo& info(PathKind kind);

// The file's text as the utility shows and saves it: a tab is put before
// the first "=" of every line that has one (and not already a tab before
// it), so the values line up; nothing else changes.
std::string loaded_text(std::string_view file_text);

// The folder part of a path: the text before its last "\" or "/".
std::string_view folder_part(std::string_view path);

class ProjectText {
public:
    // `text` as loaded_text() gives it. Lines end with CR LF or LF.
    explicit ProjectText(std::string text);

    const std::string& text() const { return text_; }
    const std::vector<std::string>& lines() const { return lines_; }
    // The folder the kind's paths live in now; empty when the kind has no
    // path with a folder.
    const std::string& folder(PathKind kind) const { return folders_[index(kind)]; }

    // Moves the kind's paths to `new_folder` (a trailing separator is
    // dropped) and rebuilds the text, every line ended by CR LF. Returns
    // how many lines changed. An empty `new_folder` changes nothing.
    int change_folder(PathKind kind, std::string_view new_folder);

private:
    static std::size_t index(PathKind kind) { return static_cast<std::size_t>(kind); }
    std::string text_;
    std::vector<std::string> lines_;
    std::array<std::string, kKindCount> folders_;
};

// The key of a line (its first 8 characters after any indentation), or
// empty when the line is too short.
std::string_view line_key(std::string_view line);

// The value of a line: the text after its first "=", trimmed of blanks.
std::string_view line_value(std::string_view line);

}  // namespace tour::pathutil
