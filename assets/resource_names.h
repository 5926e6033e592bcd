// Names of the artwork resources: the skin catalogue's list names, the
// rule that turns a skin name into the name of its picture resource, and
// the numbered hot-spot arrows and object markers. Resource names are
// compared without regard to case.
#pragma once
#include <string>
#include <string_view>

namespace tour::assets {

// Skins 0..16 are rectangular ("Skin00" .. "Skin16"), 17..33 oval
// ("Ovl_17" .. "Ovl_33").
inline constexpr int kSkinCount = 34;

// "Skin05", "Ovl_21": the name in the builder's skin list; empty outside 0..33.
std::string skin_list_name(int n);

// The skin picture's resource: the first four characters of the skin name,
// "j", then its last two ("Skin07" -> "Skinj07", "Ovl_21" -> "Ovl_j21").
std::string skin_picture_name(std::string_view skin_name);

// The hot-spot arrow pictures "arrow0" .. "arrow20" and the object markers
// "object0" .. "object14" (the build reads these two counts from here).
inline constexpr int kArrowPictureCount = 21;
inline constexpr int kObjectPictureCount = 15;
inline std::string arrow_picture_name(int n) { return "arrow" + std::to_string(n); }
inline std::string object_picture_name(int n) { return "object" + std::to_string(n); }

// The preview bitmap's resource is named like the skin itself.
inline std::string skin_preview_name(std::string_view skin_name) { return std::string(skin_name); }

// True when the two names are equal without regard to (ASCII) case.
bool same_resource_name(std::string_view a, std::string_view b);

// The name in capitals, as resources are listed.
std::string upper(std::string_view name);

}  // namespace tour::assets
