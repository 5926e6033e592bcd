/*
 * encode_png repacks the source rows into a tightly packed red-green-blue buffer and hands it to
 * libpng's simplified write API. libpng is called twice: first to learn the encoded size, then to
 * fill a buffer of that size. write_png_file passes the bytes to write_picture_bytes and turns an
 * empty encoding into a kCannotEncode result.
 */
#include "imaging/png_writer.h"

#include <png.h>


namespace tour::imaging {

std::vector<std::uint8_t> encode_png(const EncoderSource& source) {
    // A null row pointer, a size below 1 or any depth other than 24 or 32 gives an empty vector.
    if (!source.top || source.width < 1 || source.height < 1 ||
        (source.bits_per_pixel != 24 && source.bits_per_pixel != 32))
        return {};
    const std::size_t w = static_cast<std::size_t>(source.width), h = static_cast<std::size_t>(source.height);
    const std::size_t bytes = static_cast<std::size_t>(source.bits_per_pixel / 8);
    std::vector<std::uint8_t> rgb(w * h * 3);
    for (std::size_t y = 0; y < h; ++y) {
        // The offset is a signed product, so a negative step walks backward through memory from
        // `top`.
        const std::uint8_t* src = source.top + static_cast<std::ptrdiff_t>(y) * source.step;
        std::uint8_t* dst = rgb.data() + y * w * 3;
        for (std::size_t x = 0; x < w; ++x) {
            // Stored order is blue, green, red; at 32 bits the fourth byte of each pixel is
            // skipped because `bytes` is 4.
            dst[3 * x] = src[bytes * x + 2];      // red
            dst[3 * x + 1] = src[bytes * x + 1];  // green
            dst[3 * x + 2] = src[bytes * x];      // blue
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With a null buffer, libpng only stores the needed byte count in `size`; a row stride of 0
    // means packed rows of width times 3 bytes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr)) return {};
    // The second call sets `size` to the bytes actually written, which may be fewer than the
    // estimate.
    out.resize(size);
    return out;
}

ImageWrite write_png_file(const std::filesystem::path& path, const EncoderSource& source) {
    const std::vector<std::uint8_t> bytes = encode_png(source);
    if (bytes.empty()) return {ImageWrite::Outcome::kCannotEncode, "cannot encode the picture as PNG"};
    return write_picture_bytes(path, bytes);
}

}  // namespace tour::imaging
