/*
 * Turns a name stored in a tour into a path inside the tour's folder.
 */
#include "player/behaviour/tour_folder.h"

#include <algorithm>

namespace tour::player {

std::filesystem::path tour_file(const std::filesystem::path& folder, std::string_view stored) {
    auto separator = [](char c) { return c == '\\' || c == '/'; };
    while (!stored.empty() && (separator(stored.front()) || stored.front() == ' ')) stored.remove_prefix(1);
    while (!stored.empty() && (separator(stored.back()) || stored.back() == ' ' || stored.back() == '\0'))
        stored.remove_suffix(1);
    if (stored.empty()) return {};
    std::string name(stored);
    std::replace(name.begin(), name.end(), '\\', '/');
    return folder / name;
}

}  // namespace tour::player
