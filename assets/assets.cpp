/*
 * Serves the embedded resources by a case-blind name, scanning the whole list on each lookup and
 * returning an empty span when nothing matches. The skin lookups build their resource names with
 * the rules in resource_names.
 */
#include "assets/assets.h"

#include "tour_assets_embedded.h"

namespace tour::assets {

std::span<const EmbeddedFile> all() { return tour_assets_embedded::files(); }

std::span<const std::uint8_t> find(std::string_view name) {
    for (const auto& f : all())
        if (same_resource_name(f.name, name)) return f.bytes;
    return {};
}

std::span<const std::uint8_t> skin_picture(std::string_view skin_name) {
    return find(skin_picture_name(skin_name));
}

std::span<const std::uint8_t> skin_preview(std::string_view skin_name) {
    // Only the 34 catalogue names pass, so "SKINJ07" or "arrow0" give an empty span even though
    // resources of those names exist.
    for (int n = 0; n < kSkinCount; ++n)
        if (same_resource_name(skin_list_name(n), skin_name)) return find(skin_preview_name(skin_name));
    return {};
}

}  // namespace tour::assets
