// The artwork carried by a program: skins and their previews, arrow
// pictures, object markers, pointers, the default icon and the click sound,
// each a named resource (names compared without regard to case).
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "assets/resource_names.h"
#include "platform/embedded_file.h"

namespace tour::assets {

// Every resource, in a fixed order.
std::span<const EmbeddedFile> all();

// The bytes of the resource `name` (any case), or an empty span.
std::span<const std::uint8_t> find(std::string_view name);

// The skin picture (JPEG) and the preview bitmap of a skin named like
// "Skin07" or "ovl_21"; empty for an unknown skin.
std::span<const std::uint8_t> skin_picture(std::string_view skin_name);
std::span<const std::uint8_t> skin_preview(std::string_view skin_name);

}  // namespace tour::assets
