#include "imaging/pixel_image.h"

namespace tour::imaging {

std::size_t row_stride(std::int64_t width, int bits_per_pixel) {
    std::int64_t bytes = width * (bits_per_pixel / 8);
    return static_cast<std::size_t>((bytes + 3) & ~std::int64_t{3});
}

bool PixelImage::allocate(std::int32_t w, std::int32_t h, int bits, bool bottom_first) {
    if (w <= 0 || h <= 0 || (bits != 24 && bits != 32)) return false;
    std::size_t s = row_stride(w, bits);
    std::size_t rows = static_cast<std::size_t>(h) + kSpareRows;
    // calloc hands out fresh zero pages for large blocks, so zero-filling costs
    // nothing until a row is written.
    auto* p = static_cast<std::uint8_t*>(std::calloc(rows, s));
    if (!p) return false;
    block.reset(p);
    width = w;
    height = h;
    bits_per_pixel = bits;
    bottom_up = bottom_first;
    stride = s;
    return true;
}

}  // namespace tour::imaging
