/*
 * Gives the builder's shared library its C entry points: skin pictures from the asset catalogue,
 * carried programs and JPEG writing. give() turns each byte span into the pointer-and-length pair
 * callers receive.
 */
#include "builder/exports.h"

#include <span>
#include <string_view>

#include "assets/assets.h"
#include "builder/carried_programs.h"
#include "imaging/jpeg_encoder.h"

namespace {

const unsigned char* give(std::span<const std::uint8_t> bytes, size_t* length) {
    if (length) *length = bytes.size();
    // The length pointer may be null. An empty span gives a null pointer and length 0.
    return bytes.empty() ? nullptr : bytes.data();
}

// Only the skin pictures of the catalogue are served, whatever else the
// artwork holds.
std::span<const std::uint8_t> skin_picture_resource(std::string_view name) {
    // Only names built from the catalogue's skin list can match, so other assets cannot be fetched
    // under a skin name.
    for (int n = 0; n < tour::assets::kSkinCount; ++n) {
        const auto resource = tour::assets::skin_picture_name(tour::assets::skin_list_name(n));
        if (tour::assets::same_resource_name(resource, name)) return tour::assets::find(resource);
    }
    return {};
}

}  // namespace

extern "C" {

// The catalogue count less one, i.e. the highest skin number, not the number of skins.
int GETSKINCOUNT(void) { return tour::assets::kSkinCount - 1; }

const unsigned char* GETSKIN(const char* name, size_t* length) {
    // A null name gives the same null pointer and length 0 as an unknown one.
    return give(name ? skin_picture_resource(name) : std::span<const std::uint8_t>{}, length);
}

const unsigned char* GETEXE(int n, size_t* length) {
    return give(tour::builder::carried_program(n), length);
}

int JPEGMAIN(const char* path, const void* pixels, int width, int height, int bitsPerPixel, int quality) {
    // A null path is refused here, before the encoder is called.
    if (!path) return -1;
    return tour::imaging::JPEGMAIN(path, pixels, width, height, bitsPerPixel, quality);
}

}
