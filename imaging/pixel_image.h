// A decoded picture: width, height, 24 or 32 bits per pixel, rows top first
// or bottom first, in one zero-filled block owned by the image.
//
// Pixel layout, as every reader and the encoder use it:
//   32 bits: blue, green, red, then a fourth byte without colour (the readers
//            set it to 0xFF, so the pixels are opaque 0xFFRRGGBB words);
//   24 bits: blue, green, red; every row padded to a multiple of 4 bytes.
// The block holds `kSpareRows` zero rows after the last stored row, so a
// bilinear reader may look one row past the picture without a bounds test.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace tour::imaging {

inline constexpr int kSpareRows = 2;

struct FreeBlock {
    void operator()(std::uint8_t* p) const { std::free(p); }
};
using PixelBlock = std::unique_ptr<std::uint8_t[], FreeBlock>;

// Bytes of one row of `width` pixels at `bits_per_pixel`, padded to 4 bytes.
std::size_t row_stride(std::int64_t width, int bits_per_pixel);

struct PixelImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    int bits_per_pixel = 32;
    bool bottom_up = false;    // true: the first stored row is the bottom row
    std::size_t stride = 0;    // bytes from one stored row to the next
    PixelBlock block;          // height + kSpareRows rows, zero-filled

    // Allocates a zero-filled block for the given layout. False (and the image
    // unchanged) when the memory is not available.
    bool allocate(std::int32_t w, std::int32_t h, int bits, bool bottom_first);

    bool empty() const { return !block; }
    std::uint8_t* data() { return block.get(); }
    const std::uint8_t* data() const { return block.get(); }
    // Stored row i (the i-th row in memory, whatever the row order).
    std::uint8_t* stored_row(std::int64_t i) { return block.get() + i * static_cast<std::ptrdiff_t>(stride); }
    const std::uint8_t* stored_row(std::int64_t i) const {
        return block.get() + i * static_cast<std::ptrdiff_t>(stride);
    }
    // Row y of the picture counted from the top.
    std::uint8_t* row(std::int64_t y) { return stored_row(bottom_up ? height - 1 - y : y); }
    const std::uint8_t* row(std::int64_t y) const { return stored_row(bottom_up ? height - 1 - y : y); }
    // The 32-bit pixel words when bits_per_pixel is 32.
    std::uint32_t* pixels32() { return reinterpret_cast<std::uint32_t*>(block.get()); }
    const std::uint32_t* pixels32() const { return reinterpret_cast<const std::uint32_t*>(block.get()); }
};

}  // namespace tour::imaging
