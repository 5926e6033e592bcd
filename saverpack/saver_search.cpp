/*
 * Walks a folder tree for files whose names match a glob pattern and turns each one into a
 * TAB-separated entry, with helpers that read, sort and summarize those entries. search_savers
 * times one Search object, whose folder method lists a folder, adds its matching regular files in
 * sorted order through add, and then descends into its subfolders in sorted order. All counts and
 * the cancel flag live in the shared SearchResult. The keep_going callback is polled before each
 * folder and each file, and once it says no the walk unwinds.
 */
#include "saverpack/saver_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace tour::saverpack {

namespace {

constexpr std::size_t kGrowth = 200;
constexpr std::uint64_t kReportEvery = 20;

class Search {
public:
    Search(std::string pattern, const SearchCallbacks& callbacks) : pattern_(std::move(pattern)), cb_(callbacks) {}

    void folder(const std::string& path);  // `path` ends with "/"
    SearchResult result;

private:
    // Once cancelled, the callback is not asked again, so every later check returns false at once.
    bool keep_going() {
        if (!result.cancelled && cb_.keep_going && !cb_.keep_going()) result.cancelled = true;
        return !result.cancelled;
    }
    void add(const std::string& name, const std::string& folder, const struct stat& st);

    std::string pattern_;
    const SearchCallbacks& cb_;
};

void Search::add(const std::string& name, const std::string& folder, const struct stat& st) {
    // Capacity grows by a fixed 200 each time it fills (0, 200, 400, ...) rather than by the
    // vector's own growth rule.
    if (result.entries.size() == result.entries.capacity()) result.entries.reserve(result.entries.capacity() + kGrowth);
    const auto size = static_cast<std::uint64_t>(st.st_size);
    std::string entry;
    for (const std::string& field : {name, folder, size_text(size), modified_text(st.st_mtime)}) {
        if (!entry.empty()) entry += '\t';
        entry += field;
    }
    result.entries.push_back(std::move(entry));
    ++result.count;
    result.total_size += size;
    // Fires at counts 20, 40, 60 and so on, each time with the whole result gathered so far.
    if (result.count % kReportEvery == 0 && cb_.found_twenty) cb_.found_twenty(result);
}

void Search::folder(const std::string& path) {
    if (!keep_going()) return;
    if (cb_.entering) cb_.entering(path);
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return;  // unreadable folders are skipped
    std::vector<std::string> files, folders;
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        unsigned char type = e->d_type;
        // Some file systems leave d_type unset, so fstatat without following links decides
        // instead, and a link stays a link and is never descended into.
        if (type == DT_UNKNOWN) {
            struct stat st{};
            if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
        }
        // Only real folders recurse; links, whether they point to files or to folders, take the
        // pattern test as files.
        if (type == DT_DIR) folders.push_back(name);
        else if (matches_pattern(pattern_, name)) files.push_back(name);
    }
    // Byte-wise order, so upper-case names sort before lower-case ones.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const auto& name : files) {
        if (!keep_going()) break;
        struct stat st{};  // a link to a file counts as the file
        // With flag 0, fstatat follows links, and S_ISREG then drops links to folders, dangling
        // links and special files.
        if (::fstatat(::dirfd(dir), name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode)) add(name, path, st);
    }
    ::closedir(dir);
    // The folder's stream was closed just above, before recursing, so at most one directory stream
    // is open at any time, however deep the tree.
    for (const auto& name : folders) {
        if (!keep_going()) return;
        folder(path + name + "/");
    }
}

}  // namespace

// For example, "/media/usb//" becomes "/media/usb/"; backslashes also count as separators.
std::string search_folder(std::string_view field) {
    while (!field.empty() && (field.back() == '/' || field.back() == '\\')) field.remove_suffix(1);
    return std::string(field) + "/";
}

bool matches_pattern(std::string_view pattern, std::string_view name) {
    // fnmatch also honours "[...]" sets, and FNM_CASEFOLD lets "*.SCR" match "harbour.scr".
    return ::fnmatch(std::string(pattern).c_str(), std::string(name).c_str(), FNM_CASEFOLD) == 0;
}

SearchResult search_savers(const std::string& start_field, const std::string& pattern,
                           const SearchCallbacks& callbacks) {
    const auto start = std::chrono::steady_clock::now();
    Search search(pattern, callbacks);
    search.folder(search_folder(start_field));
    search.result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return std::move(search.result);
}

std::string_view entry_field(std::string_view entry, Column column) {
    // Skips one TAB for each column before the wanted one, so Column::Size skips name and folder;
    // a missing column yields an empty view.
    for (int i = 0; i < static_cast<int>(column); ++i) {
        auto tab = entry.find('\t');
        if (tab == std::string_view::npos) return {};
        entry.remove_prefix(tab + 1);
    }
    return entry.substr(0, entry.find('\t'));
}

std::filesystem::path entry_path(std::string_view entry) {
    return std::string(entry_field(entry, Column::Folder)) + std::string(entry_field(entry, Column::Name));
}

void sort_entries(std::vector<std::string>& entries, Column column, bool ascending) {
    // The sort is stable, so entries with equal fields keep their earlier order and successive
    // sorts can act as secondary keys.
    std::stable_sort(entries.begin(), entries.end(), [&](const std::string& a, const std::string& b) {
        return ascending ? entry_field(a, column) < entry_field(b, column)
                         : entry_field(b, column) < entry_field(a, column);
    });
}

std::string grouped(std::uint64_t n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that starts a run of a multiple of three digits to the
        // end: for 1234567 that is before i=1 and i=4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string size_text(std::uint64_t size) {
    std::string text = grouped(size);
    // Padding every size to the same width lets plain text comparison in sort_entries order sizes
    // by value.
    if (text.size() < 15) text.insert(0, 15 - text.size(), ' ');
    return text;
}

std::string modified_text(std::time_t when) {
    std::tm local{};
    ::localtime_r(&when, &local);
    char date[64] = {}, time[16] = {};
    std::strftime(date, sizeof date, "%x", &local);
    std::strftime(time, sizeof time, "%H:%M", &local);
    return std::string(date) + "  " + time;
}

std::string search_summary(const SearchResult& result, const std::string& pattern) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", result.seconds);
    std::string text = " ";
    text += std::to_string(result.count);
    text += ' ';
    text += pattern;
    text += " in ";
    text += seconds;
    text += " sec. with a total size of ";
    text += grouped(result.total_size);
    text += " bytes.";
    return text;
}

}  // namespace tour::saverpack
