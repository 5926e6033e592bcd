// GIF pictures (through giflib): one frame of palette indices with a
// 256-entry palette and an optional transparent index.
#pragma once
#include <cstdint>
#include <span>

#include "assets/art/file_formats.h"

namespace tour::art {

// `indices` holds width * height palette indices, top row first;
// `transparent` is the transparent index, or -1 for none.
Bytes gif8(int width, int height, std::span<const std::uint8_t> indices,
           std::span<const std::uint32_t, 256> palette_rgb, int transparent);

}  // namespace tour::art
