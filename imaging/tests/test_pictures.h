// Pictures for the imaging tests, made by independent writers (libjpeg,
// giflib, a plain BMP writer) and read back by libjpeg, so the tests do not
// check our code against itself.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace tour::imaging::testing {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A picture as rows of colours, top row first.
struct RgbPicture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

RgbPicture make_picture(int width, int height, const std::function<Rgb(int x, int y)>& colour);
// Smooth colour ramps with some detail: a photograph-like test picture.
RgbPicture sample_picture(int width, int height);

// Encodes with libjpeg directly, into memory: `row(y)` gives the samples of
// row y (top first), `components` per pixel in `space`; `settings` adjusts
// libjpeg's defaults (quality, sampling, scans) before the compression
// starts. The benchmarks use it as their reference point too.
Bytes libjpeg_compress(int width, int height, int components, J_COLOR_SPACE space,
                       const std::function<void(jpeg_compress_struct&)>& settings,
                       const std::function<const std::uint8_t*(int y)>& row);

Bytes libjpeg_encode(const RgbPicture& p, int quality, bool progressive);
Bytes giflib_encode(const RgbPicture& p);  // up to 256 distinct colours
Bytes bmp_encode_24(const RgbPicture& p, bool top_down);

// Decodes with libjpeg directly (false when libjpeg refuses the data).
bool libjpeg_decode(const Bytes& jpeg, RgbPicture& out);

// PSNR in decibels over the three channels.
double psnr(const RgbPicture& a, const RgbPicture& b);

// The picture in the platform bitmap layout: rows bottom first, padded to 4 bytes.
Bytes bottom_up_bgr(const RgbPicture& p, int bits_per_pixel);

std::string hex_digest(const Bytes& bytes);  // FNV-1a 64, as 16 hex digits

}  // namespace tour::imaging::testing
