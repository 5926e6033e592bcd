// Picture loading: JPEG (baseline and progressive), GIF (first frame) and BMP
// bytes become a PixelImage in the pixel format and row order the caller asks
// for, or just the picture's size. A failure leaves every output untouched.
//
// Hostile files are expected: sizes are checked in 64-bit arithmetic before
// anything is allocated, pictures over `max_side` pixels a side or
// `max_pixels` pixels are refused, the JPEG decoder never exits the process,
// stops after 100 scans and works within a memory cap.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "imaging/pixel_image.h"

namespace tour::imaging {

struct DecodeLimits {
    std::int64_t max_side = 30000;
    std::int64_t max_pixels = 500'000'000;
    std::int64_t max_decoder_memory = std::int64_t{2} << 30;  // the JPEG decoder's own buffers
};

struct PictureSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// What a pixel request produces.
struct PixelFormat {
    int bits_per_pixel = 32;  // 32 or 24
    bool bottom_up = false;
};

// The picture's size, or nothing when the bytes do not decode or are too large.
// Reads only the header; allocates no pixel block.
std::optional<PictureSize> picture_size(std::span<const std::uint8_t> bytes,
                                        const DecodeLimits& limits = {});

// Decodes straight into a fresh block of the requested layout (no full-size
// copy). Nothing when the bytes do not decode or are too large.
std::optional<PixelImage> decode_picture(std::span<const std::uint8_t> bytes, PixelFormat format,
                                         const DecodeLimits& limits = {});

namespace detail {
class JpegRowReader;
}

// A picture decoded in steps: the header and the pixel block first, then a
// batch of rows per step (a GIF or BMP picture in one step). Work that may
// be dropped between two steps (nobody needs the picture any more) or
// carried on by another thread (somebody needs it now) runs this way; steps
// may run on different threads, one at a time. decode_picture() is this run
// to its end, so both give the same pixels.
class PictureDecoding {
public:
    enum class Progress { kRunning, kDecoded, kFailed };

    PictureDecoding(std::span<const std::uint8_t> bytes, PixelFormat format, const DecodeLimits& limits = {});
    ~PictureDecoding();
    PictureDecoding(const PictureDecoding&) = delete;
    PictureDecoding& operator=(const PictureDecoding&) = delete;

    // Does the next step. A failure frees the pixel block at once.
    Progress step();
    Progress progress() const { return progress_; }
    // The picture once a step said kDecoded (once); nothing otherwise.
    std::optional<PixelImage> take();

private:
    Progress first_step();
    Progress fail();

    std::span<const std::uint8_t> bytes_;
    PixelFormat format_;
    DecodeLimits limits_;
    PixelImage image_;
    std::unique_ptr<detail::JpegRowReader> jpeg_;
    Progress progress_ = Progress::kRunning;
    bool started_ = false;
};

// The request codes of the programs' copies of DecodePicture.
enum class Caller { Builder, Player };

struct DecodeRequest {
    bool size_only = false;
    PixelFormat format;
};

// Builder: 0, 2 → 32-bit top first; 1, 3 → 24-bit bottom first; 4 → size only.
// Player:  0, 2 → 32-bit bottom first; 1, 3 → 24-bit top first; 4 → size only;
//          5 → 32-bit top first. Other codes: nothing.
std::optional<DecodeRequest> request_for(Caller caller, int code);

// The classic entry point. On success `width` and `height` receive the size
// and, for pixel requests, `image` receives the new block and `first_pixel`
// its address. On failure (bytes that do not decode, a picture too large, an
// unknown request) nothing is changed. Always returns 0; callers initialise
// width and height to 0 and test them.
int DecodePicture(std::span<const std::uint8_t> bytes, PixelImage& image, std::uint8_t*& first_pixel,
                  std::int32_t& width, std::int32_t& height, int request,
                  Caller caller = Caller::Builder);

// The logo converter's copy: always 32-bit, top row first, into the caller's
// buffer. The size is reported whenever the bytes decode; the pixels are
// written only when they fit into `buffer`. Returns true when they were.
bool decode_picture_into(std::span<const std::uint8_t> bytes, std::span<std::uint8_t> buffer,
                       std::int32_t& width, std::int32_t& height);

}  // namespace tour::imaging
