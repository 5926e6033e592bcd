// JPEGMAIN, the system's only JPEG writer: a baseline sequential JFIF file
// with three full-resolution components, quantisation tables scaled from the
// standard ones by a quality factor and Huffman tables optimised for the
// picture. The output bytes are fully determined by the input and quality.
//
// Every call owns its state, so several pictures may be encoded at once.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "imaging/image_write.h"
#include "imaging/pixel_image.h"

namespace tour::imaging {

// The picture to encode: row y (from the top) begins at top + y * step;
// pixels are blue, green, red and, at 32 bits, a fourth byte that is ignored.
struct EncoderSource {
    const std::uint8_t* top = nullptr;
    std::ptrdiff_t step = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    int bits_per_pixel = 32;  // 32 or 24
};

// A picture in the platform's bitmap layout: rows bottom first, each padded
// to a multiple of 4 bytes; bits_per_pixel 0 means 32.
EncoderSource bottom_up_source(const void* pixels, std::int32_t width, std::int32_t height, int bits_per_pixel);
// Any PixelImage, whatever its row order.
EncoderSource source_of(const PixelImage& image);

// Appends the complete file to `out`. False (and `out` as it was) when the
// picture cannot be encoded: no pixels, a size outside 1..65535, a bit depth
// other than 24 or 32, or no memory. Qualities outside 50..100 mean 75.
bool encode_jpeg(const EncoderSource& source, int quality, std::vector<std::uint8_t>& out);

// Encodes and writes the file crash-safely: an existing file is replaced
// only once the new one is complete.
ImageWrite write_jpeg_file(const std::filesystem::path& path, const EncoderSource& source, int quality);

// The classic entry point: path, pixels (rows bottom first), width, height,
// bits per pixel (0 means 32), quality. Returns 0 on success and -1 when
// nothing could be written (the previous file, if any, is then intact).
int JPEGMAIN(const char* path, const void* pixels, std::int32_t width, std::int32_t height,
             std::int32_t bitsPerPixel, std::int32_t quality);

// The comment stored in every file: the maker's name, CR LF, a credit line.
extern const char* const kJpegComment;

}  // namespace tour::imaging
