/*
 * Lists the picture and sound files of a folder for the builder's folder lists, and checks picture
 * sizes. Each listing goes through list_files, which walks the folder's regular files, keeps those
 * the filter accepts and sorts them without regard to case. The callers then cap the result at
 * kMaxFolderEntries. A size check reads the whole file and hands its bytes to
 * imaging::picture_size, so the panorama and skin filters run only after the cheaper name filter.
 */
#include "builder/editing/folder_lists.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <system_error>

#include "imaging/file_bytes.h"

namespace tour::builder {

namespace fs = std::filesystem;

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool less_nocase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
}

std::vector<std::string> list_files(const fs::path& folder, const std::function<bool(const std::string&)>& keep) {
    std::vector<std::string> names;
    std::error_code error;
    // An error opening or advancing the directory ends the walk quietly: a missing folder gives no
    // names, and a later error keeps those gathered so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // An entry whose type cannot be read counts as not regular and is skipped.
        if (!it->is_regular_file(error)) continue;
        std::string name = it->path().filename().string();
        if (keep(name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), less_nocase);
    return names;
}

std::vector<std::string> at_most_limit(std::vector<std::string> names) {
    if (names.size() > kMaxFolderEntries) names.resize(kMaxFolderEntries);
    return names;
}

}  // namespace

bool ends_with_nocase(std::string_view name, std::string_view suffix) {
    // A suffix longer than the name cannot match, and the iterator below would otherwise start
    // before the name.
    if (name.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return lower(a) == lower(b); });
}

bool is_jpeg_name(std::string_view name) { return ends_with_nocase(name, ".jpg") || ends_with_nocase(name, ".jpeg"); }

bool is_sound_name(std::string_view name) {
    return ends_with_nocase(name, ".wav") || ends_with_nocase(name, ".mp3") || ends_with_nocase(name, ".mid");
}

std::optional<imaging::PictureSize> picture_file_size(const fs::path& file) {
    std::vector<std::uint8_t> bytes;
    if (!imaging::read_file_bytes(file, bytes)) return std::nullopt;
    return imaging::picture_size(bytes);
}

bool looks_like_panorama(imaging::PictureSize size) {
    // The doubling is done in long long, so it cannot overflow: 3000 x 1500 passes, while 3000 x
    // 1501 and 999 x 400 do not.
    return size.width >= 1000 && size.height >= 400 && size.width >= 2LL * size.height;
}

std::vector<std::string> list_jpeg_files(const fs::path& folder, bool check_panoramas) {
    // The size check reads each file: filter by name first, then by size,
    // so the 2000 limit counts the files that are shown.
    std::vector<std::string> names = list_files(folder, [](const std::string& n) { return is_jpeg_name(n); });
    if (!check_panoramas) return at_most_limit(std::move(names));
    std::vector<std::string> kept;
    for (auto& n : names) {
        // Once 2000 names are kept, the remaining files are not read at all.
        if (kept.size() == kMaxFolderEntries) break;
        auto size = picture_file_size(folder / n);
        if (size && looks_like_panorama(*size)) kept.push_back(std::move(n));
    }
    return kept;
}

std::vector<std::string> list_sound_files(const fs::path& folder) {
    return at_most_limit(list_files(folder, [](const std::string& n) { return is_sound_name(n); }));
}

bool is_custom_skin_size(imaging::PictureSize size) {
    return (size.width == 950 && size.height == 650) || (size.width == 935 && size.height == 625);
}

std::vector<std::string> list_custom_skins(const fs::path& folder) {
    std::vector<std::string> names = list_files(folder, [](const std::string& n) { return is_jpeg_name(n); });
    // Every JPEG is read before the cap is applied, so the limit counts only the skins that are
    // shown.
    std::erase_if(names, [&](const std::string& n) {
        auto size = picture_file_size(folder / n);
        return !size || !is_custom_skin_size(*size);
    });
    return at_most_limit(std::move(names));
}

}  // namespace tour::builder
