/*
 * Finds and sets the four-byte loading-window word in a program's first bytes. loading_word_offset
 * recognises the format by its magic bytes. The other two functions refuse an unknown format, or a
 * head too short to hold the word at the offset found.
 */
#include "package/loading_word.h"

#include <algorithm>
#include <cstring>

namespace tour::package {

std::optional<std::size_t> loading_word_offset(std::span<const std::uint8_t> head) {
    auto starts_with = [&](std::string_view magic) {
        return head.size() >= magic.size() && std::memcmp(head.data(), magic.data(), magic.size()) == 0;
    };
    // An ELF head must have at least 16 bytes before the word at 12 can be read or set; a PE head
    // needs 84.
    if (starts_with("\x7f" "ELF")) return 12;
    if (starts_with("MZ")) return 80;
    return std::nullopt;
}

bool shows_loading_window(std::span<const std::uint8_t> head) {
    auto at = loading_word_offset(head);
    if (!at || head.size() < *at + kLoadingWordSize) return false;
    // Any other four bytes, "this" among them, count as not showing the window.
    return std::memcmp(head.data() + *at, kShowLoadingWord.data(), kLoadingWordSize) == 0;
}

bool set_loading_word(std::span<std::uint8_t> head, bool show) {
    auto at = loading_word_offset(head);
    if (!at || head.size() < *at + kLoadingWordSize) return false;
    auto word = show ? kShowLoadingWord : kHideLoadingWord;
    std::copy(word.begin(), word.end(), head.begin() + static_cast<std::ptrdiff_t>(*at));
    return true;
}

}  // namespace tour::package
