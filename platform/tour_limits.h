// Numbers that the project, the package, the setup records, the compiler
// and the player all use. They live here, in the lowest layer, so that
// every part reads the same value and every message is built from it.
#pragma once
#include <cstdint>

namespace tour::platform {

// Panoramas in one tour; they are numbered 1..kMaxPanoramas.
inline constexpr std::int32_t kMaxPanoramas = 200;

// The windows a tour may show (option SIZ of the project and the tour).
namespace window_mode {
inline constexpr std::int32_t kStandard = 1;
inline constexpr std::int32_t kFullSize = 2;
inline constexpr std::int32_t kPlasma = 3;       // full size, a left double-click activates
inline constexpr std::int32_t kScreenSaver = 4;  // plasma, run as a screen saver (".scr")
}  // namespace window_mode

// The stay of the automatic tour (option ROT, seconds per panorama) that
// means the automatic tour is off.
inline constexpr std::int32_t kAutoTourOff = 5000;

}  // namespace tour::platform
