// Fuzz target: DecodePicture on arbitrary bytes, every layout, with limits
// small enough that one input stays cheap.
#include <cstddef>
#include <cstdint>

#include "imaging/decode_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tour::imaging;
    std::span<const std::uint8_t> bytes(data, size);
    DecodeLimits limits;
    limits.max_side = 4096;
    limits.max_pixels = 4'000'000;
    limits.max_decoder_memory = 64 << 20;
    (void)picture_size(bytes, limits);
    PixelFormat format{size % 2 ? 24 : 32, (size / 2) % 2 == 1};
    if (auto image = decode_picture(bytes, format, limits)) {
        // Touch the corners so that a wrong layout shows as an overflow.
        volatile std::uint8_t sink = image->row(0)[0];
        sink = image->row(image->height - 1)[row_stride(image->width, image->bits_per_pixel) - 1];
        (void)sink;
    }
    return 0;
}
