// Writing a view buffer as a PNG picture (top row first, no alpha).
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "player/view_buffer.h"

namespace tour::player {

// The PNG bytes of the view (rows flipped to top first, the fourth byte
// dropped). Empty when encoding failed.
std::vector<std::uint8_t> encode_png(const ViewBuffer& view);

// Writes the PNG through a temporary file; an empty string on success,
// otherwise the reason.
std::string write_png(const std::filesystem::path& path, const ViewBuffer& view);

}  // namespace tour::player
