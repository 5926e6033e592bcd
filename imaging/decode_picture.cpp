/*
 * Decodes JPEG, GIF or BMP bytes, choosing a reader by the leading bytes. Each reader calls a
 * prepare callback with the picture size; the callback either returns a RowSink to receive rows or
 * returns nothing to stop the reader. picture_size uses that stop to read only the header.
 * PictureDecoding allocates the image in its first step, then advances a JPEG row by row, while
 * other formats are read whole at once. decode_picture, DecodePicture and decode_picture_into are
 * wrappers that drive these pieces.
 */
#include "imaging/decode_picture.h"

#include <cstring>

#include "imaging/picture_readers.h"

namespace tour::imaging {

namespace {

using detail::ReadResult;
using detail::RowSink;

// The sides are widened to 64 bits so w * h cannot overflow; zero or negative sides fail.
bool within_limits(PictureSize s, const DecodeLimits& limits) {
    std::int64_t w = s.width, h = s.height;
    return w > 0 && h > 0 && w <= limits.max_side && h <= limits.max_side &&
           w * h <= limits.max_pixels;
}

bool starts_with(std::span<const std::uint8_t> bytes, std::string_view magic) {
    return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

// Runs the reader that recognises the bytes.
ReadResult read_any(std::span<const std::uint8_t> bytes, const DecodeLimits& limits,
                    const detail::PrepareSink& prepare, PictureSize& size) {
    // The JPEG signature is checked first, then GIF, then BMP.
    if (starts_with(bytes, "\xFF\xD8\xFF")) return detail::read_jpeg(bytes, limits, prepare, size);
    if (starts_with(bytes, "GIF87a") || starts_with(bytes, "GIF89a"))
        return detail::read_gif(bytes, prepare, size);
    if (starts_with(bytes, "BM")) return detail::read_bmp(bytes, prepare, size);
    // Unrecognised bytes give kBad, which every caller treats as failure.
    return ReadResult::kBad;
}

RowSink sink_for(PixelImage& image) {
    RowSink sink;
    sink.bits_per_pixel = image.bits_per_pixel;
    // For a bottom-up image, the sink starts at the last stored row and steps backwards, so
    // picture row y from the top lands in stored row height-1-y; with height 3, row 0 goes to
    // stored row 2.
    if (image.bottom_up) {
        sink.top = image.stored_row(image.height - 1);
        sink.step = -static_cast<std::ptrdiff_t>(image.stride);
    } else {
        sink.top = image.data();
        sink.step = static_cast<std::ptrdiff_t>(image.stride);
    }
    return sink;
}

}  // namespace

std::optional<PictureSize> picture_size(std::span<const std::uint8_t> bytes, const DecodeLimits& limits) {
    PictureSize size;
    bool fits = false;
    // This prepare never supplies a sink, so a reader that parses its header returns kStopped.
    // fits records the limits check, and a size is returned only when both hold.
    auto prepare = [&](PictureSize s) -> std::optional<RowSink> {
        fits = within_limits(s, limits);
        return std::nullopt;
    };
    if (read_any(bytes, limits, prepare, size) != ReadResult::kStopped || !fits) return std::nullopt;
    return size;
}

PictureDecoding::PictureDecoding(std::span<const std::uint8_t> bytes, PixelFormat format,
                                 const DecodeLimits& limits)
    : bytes_(bytes), format_(format), limits_(limits) {}

PictureDecoding::~PictureDecoding() = default;

PictureDecoding::Progress PictureDecoding::fail() {
    jpeg_.reset();
    // The image is emptied so that take() yields nothing after a failure.
    image_ = PixelImage{};
    return progress_ = Progress::kFailed;
}

// The header and the pixel block; a JPEG then gives its rows step by step,
// the other formats are read whole here.
PictureDecoding::Progress PictureDecoding::first_step() {
    started_ = true;
    // Memory is allocated only for a size within the limits; returning nothing makes the reader
    // stop, and first_step then fails.
    auto prepare = [this](PictureSize s) -> std::optional<RowSink> {
        if (!within_limits(s, limits_)) return std::nullopt;
        if (!image_.allocate(s.width, s.height, format_.bits_per_pixel, format_.bottom_up)) return std::nullopt;
        return sink_for(image_);
    };
    PictureSize size;
    if (starts_with(bytes_, "\xFF\xD8\xFF")) {
        jpeg_ = std::make_unique<detail::JpegRowReader>(bytes_, limits_);
        // When start gives kMore, progress_ is returned unchanged; step() will then call next().
        return jpeg_->start(prepare, size) == ReadResult::kMore ? progress_ : fail();
    }
    if (read_any(bytes_, limits_, prepare, size) != ReadResult::kDecoded) return fail();
    return progress_ = Progress::kDecoded;
}

PictureDecoding::Progress PictureDecoding::step() {
    // Once decoding has finished or failed, further calls just repeat that result.
    if (progress_ != Progress::kRunning) return progress_;
    // The switch below is reached only for a JPEG, because for any other format first_step always
    // sets kDecoded or kFailed.
    if (!started_) return first_step();
    switch (jpeg_->next()) {
    case ReadResult::kMore: return progress_;
    case ReadResult::kDecoded:
        jpeg_.reset();  // the decoder's own buffers go at once
        return progress_ = Progress::kDecoded;
    default: return fail();
    }
}

std::optional<PixelImage> PictureDecoding::take() {
    // An image is handed out only after a successful decode.
    if (progress_ != Progress::kDecoded || image_.empty()) return std::nullopt;
    return std::move(image_);
}

std::optional<PixelImage> decode_picture(std::span<const std::uint8_t> bytes, PixelFormat format,
                                         const DecodeLimits& limits) {
    PictureDecoding decoding(bytes, format, limits);
    // The empty loop simply drives step() until the state leaves kRunning.
    while (decoding.step() == PictureDecoding::Progress::kRunning) {
    }
    return decoding.take();
}

// Codes 0 and 2 ask for 32 bits and 1 and 3 for 24 bits, with the second field depending on the
// caller. Code 4 asks only for the size, and code 5 is valid only for the player; any other code
// gives nothing.
std::optional<DecodeRequest> request_for(Caller caller, int code) {
    bool player = caller == Caller::Player;
    switch (code) {
    case 0:
    case 2: return DecodeRequest{false, {32, player}};
    case 1:
    case 3: return DecodeRequest{false, {24, !player}};
    case 4: return DecodeRequest{true, {}};
    case 5:
        if (player) return DecodeRequest{false, {32, false}};
        return std::nullopt;
    default: return std::nullopt;
    }
}

int DecodePicture(std::span<const std::uint8_t> bytes, PixelImage& image, std::uint8_t*& first_pixel,
                  std::int32_t& width, std::int32_t& height, int request, Caller caller) {
    auto req = request_for(caller, request);
    // The result is 0 in every case. A failure shows only in the outputs being left as they were.
    if (!req) return 0;
    if (req->size_only) {
        if (auto size = picture_size(bytes)) {
            width = size->width;
            height = size->height;
        }
        return 0;
    }
    if (auto decoded = decode_picture(bytes, req->format)) {
        image = std::move(*decoded);
        // Points at the first stored byte, which for a bottom-up image is the bottom row.
        first_pixel = image.data();
        width = image.width;
        height = image.height;
    }
    return 0;
}

bool decode_picture_into(std::span<const std::uint8_t> bytes, std::span<std::uint8_t> buffer,
                       std::int32_t& width, std::int32_t& height) {
    PictureSize size;
    bool fits = false;
    auto prepare = [&](PictureSize s) -> std::optional<RowSink> {
        // The default limits apply here.
        if (!within_limits(s, DecodeLimits{})) return std::nullopt;
        size = s;
        // Rows are packed at the 32-bit stride, and the whole picture must fit in buffer or the
        // reader stops.
        std::size_t stride = row_stride(s.width, 32);
        if (stride * static_cast<std::size_t>(s.height) > buffer.size()) return std::nullopt;
        fits = true;
        return RowSink{buffer.data(), static_cast<std::ptrdiff_t>(stride), 32};
    };
    PictureSize read_size;
    ReadResult r = read_any(bytes, DecodeLimits{}, prepare, read_size);
    // size is set before the buffer check, so a buffer that is too small still reports the needed
    // width and height, yet the function returns false.
    if (r == ReadResult::kDecoded || (r == ReadResult::kStopped && size.width > 0)) {
        width = size.width;
        height = size.height;
    }
    return r == ReadResult::kDecoded && fits;
}

}  // namespace tour::imaging
