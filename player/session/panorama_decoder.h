// Panorama pictures for the renderer: the picture decoder's 32-bit,
// bottom-row-first request, kept in the decoder's block (no copy).
#pragma once
#include <cstdint>
#include <span>

#include "player/render/source_image.h"

namespace tour::player {

// An empty image when the bytes do not decode.
SourceImage decode_panorama(std::span<const std::uint8_t> bytes);

}  // namespace tour::player
