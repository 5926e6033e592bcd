// The format readers behind DecodePicture. Each reads its header, asks the
// caller where the rows go (the caller checks the size and allocates), then
// writes each decoded row straight into place.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "imaging/decode_picture.h"

namespace tour::imaging::detail {

// Where decoded rows go: picture row y (from the top) starts at top + y * step;
// step is negative for a bottom-first block.
struct RowSink {
    std::uint8_t* top = nullptr;
    std::ptrdiff_t step = 0;
    int bits_per_pixel = 32;
    std::uint8_t* row(std::int64_t y) const { return top + y * step; }
};

// Called once the size is known: a sink to decode into, or nothing to stop
// (size-only request, picture too large, no memory).
using PrepareSink = std::function<std::optional<RowSink>(PictureSize)>;

// kMore: only from the stepped JPEG reader, more rows are to come.
enum class ReadResult { kBad, kStopped, kDecoded, kMore };

// A JPEG picture read a batch of rows per call of next(), so that the work
// can stop between two batches or go on in another thread (one thread at a
// time). Files with several scans (progressive ones) take their input in
// batches first and then give their rows.
class JpegRowReader {
public:
    JpegRowReader(std::span<const std::uint8_t> bytes, const DecodeLimits& limits);
    ~JpegRowReader();
    JpegRowReader(const JpegRowReader&) = delete;
    JpegRowReader& operator=(const JpegRowReader&) = delete;

    // Reads the header, sets `size` and asks `prepare` where the rows go:
    // kMore when the rows can be read, kStopped when `prepare` gave no
    // sink, kBad when the bytes are no usable JPEG.
    ReadResult start(const PrepareSink& prepare, PictureSize& size);
    // One batch: kMore, kDecoded once the last row is in place, or kBad.
    ReadResult next();

private:
    struct State;
    ReadResult take_input();
    ReadResult read_rows();
    std::unique_ptr<State> s_;
};

// The whole JPEG in one call.
ReadResult read_jpeg(std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                     const PrepareSink& prepare, PictureSize& size);
ReadResult read_gif(std::span<const std::uint8_t> bytes, const PrepareSink& prepare, PictureSize& size);
ReadResult read_bmp(std::span<const std::uint8_t> bytes, const PrepareSink& prepare, PictureSize& size);

// Writes one pixel (blue, green, red) into a sink row at column x.
inline void put_pixel(std::uint8_t* row, int bits_per_pixel, std::int64_t x, std::uint8_t b,
                      std::uint8_t g, std::uint8_t r) {
    std::uint8_t* p = row + x * (bits_per_pixel / 8);
    p[0] = b;
    p[1] = g;
    p[2] = r;
    if (bits_per_pixel == 32) p[3] = 0xFF;
}

}  // namespace tour::imaging::detail
