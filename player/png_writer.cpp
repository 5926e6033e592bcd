/*
 * Turns a view buffer into PNG bytes with libpng's simplified write API and stores them through an
 * atomic file write. encode_png repacks each 32-bit pixel into three bytes while reversing the row
 * order, and write_png reports either an encoding failure or whatever the atomic write returns.
 */
#include "player/png_writer.h"

#include <png.h>

#include "platform/atomic_file.h"

namespace tour::player {

std::vector<std::uint8_t> encode_png(const ViewBuffer& view) {
    const std::size_t w = static_cast<std::size_t>(view.width), h = static_cast<std::size_t>(view.height);
    std::vector<std::uint8_t> rgb(w * h * 3);
    for (std::size_t y = 0; y < h; ++y) {
        // PNG row y reads view row h-1-y: with h = 768, PNG row 0 is view row 767.
        const std::uint32_t* src = view.row(static_cast<std::int32_t>(h - 1 - y));
        std::uint8_t* dst = rgb.data() + y * w * 3;
        for (std::size_t x = 0; x < w; ++x) {
            // Bits 16..23 are red, 8..15 green and 0..7 blue; the top byte is dropped.
            dst[3 * x] = static_cast<std::uint8_t>(src[x] >> 16);     // red
            dst[3 * x + 1] = static_cast<std::uint8_t>(src[x] >> 8);  // green
            dst[3 * x + 2] = static_cast<std::uint8_t>(src[x]);       // blue
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // The first call, with a null buffer, only reports the needed size; a row stride of 0 lets
    // libpng assume packed rows of 3w bytes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr)) return {};
    // Trims the buffer to the size the second call actually wrote.
    out.resize(size);
    return out;
}

std::string write_png(const std::filesystem::path& path, const ViewBuffer& view) {
    const std::vector<std::uint8_t> bytes = encode_png(view);
    // Empty bytes mean either libpng call failed.
    if (bytes.empty()) return "cannot encode the picture as PNG";
    return platform::write_file_atomically(path, bytes);
}

}  // namespace tour::player
