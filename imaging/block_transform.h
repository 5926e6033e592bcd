// One 8x8 block of the picture becomes three blocks of quantised
// coefficients (Y, Cb, Cr, each in zig-zag order): colour conversion, the AAN
// float DCT and quantisation, all in single precision, each operation
// rounded to single in the written order. Two implementations give the same
// bits: a plain one (the reference) and one with SSE2 for speed.
#pragma once
#include <cstddef>
#include <cstdint>

#include "imaging/jpeg_tables.h"

namespace tour::imaging::detail {

// The source picture: row y (from the top) begins at top + y * step; pixels
// are blue, green, red (and a fourth byte when bytes_per_pixel is 4).
struct SourcePicture {
    const std::uint8_t* top = nullptr;
    std::ptrdiff_t step = 0;
    int bytes_per_pixel = 4;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct BlockCoefficients {
    alignas(16) std::int16_t y[64];
    alignas(16) std::int16_t cb[64];
    alignas(16) std::int16_t cr[64];
};

// The block at block column bx, block row by; pixels outside the picture are
// black.
void transform_block_reference(const SourcePicture& src, int bx, int by, const QuantTable& luma,
                               const QuantTable& chroma, BlockCoefficients& out);
void transform_block_fast(const SourcePicture& src, int bx, int by, const QuantTable& luma,
                          const QuantTable& chroma, BlockCoefficients& out);

// The scaled AAN forward DCT of one block in natural order, columns first.
void forward_dct_reference(float block[64]);

}  // namespace tour::imaging::detail
