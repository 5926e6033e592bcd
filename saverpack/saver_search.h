// The converter's search for screen savers: a folder tree walked depth
// first, the files matching a pattern (such as "*.SCR", without regard to
// case) in each folder before its subfolders. Each file found becomes an
// entry of four TAB-separated fields: name, folder, size, modified.
// Folders that cannot be read are skipped; symbolic links to folders are
// not followed, so a link cannot lead the search in circles.
#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tour::saverpack {

enum class Column { Name = 0, Folder = 1, Size = 2, Modified = 3 };
inline constexpr int kColumnCount = 4;

struct SearchResult {
    std::vector<std::string> entries;  // grown 200 entries at a time
    std::uint64_t count = 0;           // files found
    std::uint64_t total_size = 0;      // their sizes added up
    double seconds = 0;                // how long the search took
    bool cancelled = false;
};

struct SearchCallbacks {
    std::function<void(const std::string& folder)> entering;  // "Searching: " + folder
    // After every 20th file, with the entries so far.
    std::function<void(const SearchResult& so_far)> found_twenty;
    // Asked between files and folders; false stops the search.
    std::function<bool()> keep_going;
};

// The start folder as searched: trailing separators dropped, one "/" added.
std::string search_folder(std::string_view field);

// True when `name` matches `pattern` ("*" and "?"), without regard to case.
bool matches_pattern(std::string_view pattern, std::string_view name);

SearchResult search_savers(const std::string& start_field, const std::string& pattern,
                           const SearchCallbacks& callbacks = {});

// Field `column` of an entry.
std::string_view entry_field(std::string_view entry, Column column);
// The full path of an entry's file: folder + name.
std::filesystem::path entry_path(std::string_view entry);

// Sorts the entries by the text of one column (sizes by their right-aligned
// text, which orders them by value).
void sort_entries(std::vector<std::string>& entries, Column column, bool ascending);

// " 3 *.SCR in 0.012 sec. with a total size of 1,234,567 bytes."
std::string search_summary(const SearchResult& result, const std::string& pattern);

// The size field: right-aligned in 15 characters, thousands separated by
// ",": "      1,234,567".
std::string size_text(std::uint64_t size);
// The modified field: the user's short date, two blanks, 24-hour time
// without seconds ("03/07/25  18:05" in the C locale).
std::string modified_text(std::time_t when);
// A count or size with thousands separators: "1,234,567"; "0" for zero.
std::string grouped(std::uint64_t n);

}  // namespace tour::saverpack
