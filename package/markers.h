// The texts that delimit the blocks of a compiled tour. A program that
// searches its own file for them must never hold one whole in its image,
// so every marker is joined at run time from two pieces.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tour::package {

// The block kinds, in the order they follow each other in a tour program.
enum class Block { SKN, SND, BGS, YAW, HOM, LST, MAP, LOP, HOT, AVI, ICO, NAM };

inline constexpr std::size_t kBlockCount = 12;
inline constexpr std::size_t kMarkerSize = 9;       // "Zodev:" and three letters
inline constexpr std::size_t kSeparatorTextSize = 29;
inline constexpr std::size_t kSeparatorSize = 33;   // four lead bytes + the text

// The three letters of a block kind ("SKN", ...).
std::string_view block_letters(Block kind);

// The 9-byte block marker, joined at run time.
std::string block_marker(Block kind);

// The 29-character panorama separator text the readers search for.
std::string separator_text();

// The complete 33-byte panorama separator the compiler writes: the bytes
// 07 01 00 10 followed by the separator text.
std::string separator();

// The 9-byte text that ends every piece of the object file.
inline constexpr std::string_view kObjectDelimiter = "QL_OBJECT";

}  // namespace tour::package
