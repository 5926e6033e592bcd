/*
 * Turns the artwork's 8-bit Windows bitmaps into hot-spot masks. mask_from_bmp checks the header
 * fields and copies the pixel rows into one index array, bottom row first. mask_from_indices then
 * maps each palette index to a mask value. arrow_masks and object_masks run this over each
 * numbered picture the assets carry and push one mask per number. A picture that fails still holds
 * its place, as an empty mask.
 */
#include "player/session/masks.h"

#include <cstdlib>
#include <cstring>

#include "assets/assets.h"
#include "platform/byte_order.h"

namespace tour::player {

Mask mask_from_indices(std::span<const std::uint8_t> indices) {
    Mask m{};
    // Stops at the shorter of mask and input, so a short input leaves the remaining entries at 0,
    // which is transparent.
    for (std::size_t k = 0; k < m.size() && k < indices.size(); ++k)
        m[k] = indices[k] == 0x00 ? 1 : indices[k] == 0x77 ? 2 : 0;
    return m;
}

Mask mask_from_bmp(std::span<const std::uint8_t> f) {
    // BITMAPFILEHEADER (14 bytes) + BITMAPINFOHEADER; rows padded to 4 bytes.
    if (f.size() < 54 || f[0] != 'B' || f[1] != 'M') return Mask{};
    const std::int32_t dataAt = platform::get_i32(f, 10);
    const std::int32_t width = platform::get_i32(f, 18);
    const std::int32_t height = platform::get_i32(f, 22);
    // Offset 28 is the bit count and offset 30 the compression. Only an uncompressed 8-bit picture
    // exactly kMaskSize wide and kMaskSize high is accepted, stored either way up.
    if (platform::get_u16(f, 28) != 8 || platform::get_i32(f, 30) != 0 || width != kMaskSize ||
        std::abs(height) != kMaskSize || dataAt < 54)
        return Mask{};
    // Rounds the row length up to a multiple of 4; a 50-byte row would take 52.
    const std::size_t stride = (kMaskSize + 3) & ~3;
    // Checks that the last stored row ends inside the file before any memcpy reads from it.
    if (static_cast<std::size_t>(dataAt) + stride * kMaskSize > f.size()) return Mask{};
    std::vector<std::uint8_t> indices(kMaskSize * kMaskSize);
    for (int j = 0; j < kMaskSize; ++j) {
        // A negative height stores the top row first.
        const int stored = height > 0 ? j : kMaskSize - 1 - j;
        std::memcpy(&indices[j * kMaskSize], &f[dataAt + stored * stride], kMaskSize);
    }
    return mask_from_indices(indices);
}

std::vector<Mask> arrow_masks() {
    std::vector<Mask> masks;
    for (int n = 0; n < assets::kArrowPictureCount; ++n)
        masks.push_back(mask_from_bmp(assets::find(assets::arrow_picture_name(n))));
    return masks;
}

std::vector<Mask> object_masks() {
    std::vector<Mask> masks;
    for (int n = 0; n < assets::kObjectPictureCount; ++n)
        masks.push_back(mask_from_bmp(assets::find(assets::object_picture_name(n))));
    return masks;
}

}  // namespace tour::player
