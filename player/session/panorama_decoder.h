// Panorama pictures for the renderer: the picture decoder's 32-bit,
// bottom-row-first request, kept in the decoder's block (no copy). A
// decode runs in steps of a few rows, so that it can stop between two
// steps or go on in another thread.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "player/render/source_image.h"

namespace tour::player {

// One panorama being decoded. Steps may run on different threads, one at a time.
class DecodeJob {
public:
    virtual ~DecodeJob() = default;
    // Does the next step; false once the picture is finished (or failed).
    virtual bool step() = 0;
    // The picture once step() said false: empty when the bytes did not decode.
    virtual SourceImage result() = 0;
};

// The decode of panorama bytes, in steps; the bytes must outlive the job.
std::unique_ptr<DecodeJob> start_decoding(std::span<const std::uint8_t> bytes);

// The same run to its end: an empty image when the bytes do not decode.
SourceImage decode_panorama(std::span<const std::uint8_t> bytes);

// The memory a decoded panorama takes, from the picture's header alone; 0
// when the bytes are no picture the decoder accepts.
std::size_t decoded_bytes(std::span<const std::uint8_t> bytes);

}  // namespace tour::player
