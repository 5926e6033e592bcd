// The four-byte loading-window word near the start of a tour program:
// "This" shows the loading window while the tour loads, "this" does not.
// A PE program keeps it at offset 80 (the first word of its DOS stub
// text); in an ELF program offset 80 lies inside the program header
// table, so the word sits in the identification padding at offset 12.
// Compiler, player and the build step that stamps the player share this.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tour::package {

inline constexpr std::string_view kShowLoadingWord = "This";
inline constexpr std::string_view kHideLoadingWord = "this";
inline constexpr std::size_t kLoadingWordSize = 4;

// Offset of the word for the program whose first bytes are given: 80 for
// a PE ("MZ") program, 12 for an ELF program; nullopt for anything else.
std::optional<std::size_t> loading_word_offset(std::span<const std::uint8_t> head);

// True when the word reads "This" (compared with case).
bool shows_loading_window(std::span<const std::uint8_t> head);

// Writes "This" (show) or "this" into the program's first bytes. False
// when the format is unknown or the bytes are too short.
bool set_loading_word(std::span<std::uint8_t> head, bool show);

}  // namespace tour::package
