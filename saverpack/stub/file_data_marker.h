// The screen saver setup program: the installer stub, then the marker
// "$QL_FILEDATA", then the unchanged bytes of the screen saver.
//
//   | installer stub (any size) | "$QL_FILEDATA" (12) | screen saver ... |
//
// The stub finds its screen saver by searching its own file for the marker,
// so no program that searches holds the marker in one piece: it is joined
// from two pieces at run time.
#pragma once
#include <cstddef>
#include <string>

namespace tour::saverpack {

inline constexpr std::size_t kFileDataMarkerSize = 12;

// "$QL_FILE" + "DATA".
std::string file_data_marker();

// A screen saver shorter than this is no screen saver.
inline constexpr std::size_t kMinimumSaverSize = 20'000;

}  // namespace tour::saverpack
