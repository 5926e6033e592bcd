// The builder's list of the 7 most recently used project files, most
// recent first, kept in "ql_ktx.spm": seven slots of 256 bytes one after
// the other (1792 bytes), each a path padded with blanks.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tour::project {

inline constexpr std::string_view kRecentProjectsFile = "ql_ktx.spm";

class RecentProjects {
public:
    static constexpr int kSlots = 7;
    static constexpr std::size_t kSlotWidth = 256;

    // The paths, most recent first (at most 7, none empty).
    const std::vector<std::string>& paths() const { return paths_; }

    // Puts `path` at the head; an equal entry is removed first, the eighth
    // entry drops off. A path longer than a slot is not listed (a cut path
    // would open another file).
    void add(std::string_view path);

    // The file's bytes, and the list from them (a short file gives the
    // slots it holds; bytes beyond the seventh slot are ignored).
    std::string bytes() const;
    static RecentProjects from_bytes(std::string_view bytes);

    // Reads the list; a missing or unreadable file gives an empty list.
    static RecentProjects load(const std::filesystem::path& file);
    // Writes the list crash-safe. Empty string on success, otherwise the reason.
    std::string save(const std::filesystem::path& file) const;

private:
    std::vector<std::string> paths_;
};

}  // namespace tour::project
