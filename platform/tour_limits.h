// Numbers that the project, the package, the setup records, the compiler
// and the player all use. They live here, in the lowest layer, so that
// every part reads the same value and every message is built from it.
#pragma once
#include <cstdint>

namespace tour::platform {

// Panoramas in one tour; they are numbered 1..kMaxPanoramas.
inline constexpr std::int32_t kMaxPanoramas = 200;

// The stay of the automatic tour (option ROT, seconds per panorama) that
// means the automatic tour is off.
inline constexpr std::int32_t kAutoTourOff = 5000;

}  // namespace tour::platform
