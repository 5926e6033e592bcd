// The HTML5 viewer as the builder carries it: "viewer.js" and "viewer.css",
// bundled at build time.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace tour::webexport {

// The bytes of "viewer.js" or "viewer.css"; empty for other names.
std::span<const std::uint8_t> viewer_file(std::string_view name);

}  // namespace tour::webexport
