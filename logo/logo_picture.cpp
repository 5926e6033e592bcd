/*
 * Turns file bytes into a LogoPicture. The size is checked against an 8000-pixel limit before
 * decoding. Non-square, smaller than 100 or oversized pictures are refused with an "Inadmissible
 * size" status; exactly 1000x1000 is kept as decoded; other squares are scaled to 1000.
 * write_logo_strip then turns a usable logo into the strip and encodes it.
 */
#include "logo/logo_picture.h"

#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"
#include "imaging/jpeg_encoder.h"
#include "logo/logo_scale.h"
#include "logo/logo_transform.h"

namespace tour::logo {

namespace {

// outcome stays kWrongSize and image stays empty, so usable() is false; width and height are what
// was read, or 0 when nothing could be.
LogoPicture refused(std::int32_t width, std::int32_t height) {
    LogoPicture p;
    p.width = width;
    p.height = height;
    p.status = inadmissible_size(width, height);
    return p;
}

}  // namespace

std::string inadmissible_size(std::int32_t width, std::int32_t height) {
    return " Inadmissible size of the image: " + std::to_string(width) + "x" + std::to_string(height);
}

LogoPicture read_logo(std::span<const std::uint8_t> bytes) {
    // The area limit is computed in 64 bits: 8000*8000 = 64,000,000.
    const imaging::DecodeLimits limits{kLargestLogo, std::int64_t{kLargestLogo} * kLargestLogo};
    const auto size = imaging::picture_size(bytes, limits);
    if (!size) {
        // Too large to decode still has a size worth telling.
        const auto any = imaging::picture_size(bytes);
        return any ? refused(any->width, any->height) : refused(0, 0);
    }
    // For example, 999x1000 and 99x99 are refused, while 100x100 goes on to be scaled.
    if (size->width != size->height || size->width < kSmallestLogo) return refused(size->width, size->height);
    auto decoded = imaging::decode_picture(bytes, {32, false}, limits);
    if (!decoded) return refused(0, 0);
    LogoPicture p;
    p.width = size->width;
    p.height = size->height;
    // The picture is already known to be square, so checking the width is enough.
    if (p.width == kLogoSize) {
        p.outcome = LogoPicture::Outcome::kReady;
        p.image = std::move(*decoded);
        return p;
    }
    p.image = scale_picture(*decoded, kLogoSize);
    // A scaling failure, which means no memory, is reported with the original size.
    if (p.image.empty()) return refused(p.width, p.height);
    p.outcome = LogoPicture::Outcome::kScaled;
    p.status = " Scaled from " + std::to_string(p.width) + "x" + std::to_string(p.height) + " to 1000x1000";
    return p;
}

LogoPicture read_logo_file(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    // An unreadable file gives a 0x0 refusal, like a picture that does not decode.
    if (!imaging::read_file_bytes(file, bytes)) return refused(0, 0);
    return read_logo(bytes);
}

std::filesystem::path with_logo_extension(const std::filesystem::path& file) {
    // A name with any extension, for example "logo.png", is returned unchanged.
    if (file.has_extension()) return file;
    std::filesystem::path out = file;
    out += ".jpg";
    return out;
}

imaging::ImageWrite write_logo_strip(const LogoPicture& logo, const std::filesystem::path& target) {
    if (!logo.usable()) return {imaging::ImageWrite::Outcome::kCannotRead, kSquareOnly};
    const imaging::PixelImage strip = logo_strip(logo.image);
    if (strip.empty()) return {imaging::ImageWrite::Outcome::kCannotEncode, "not enough memory for the strip"};
    return imaging::write_jpeg_file(target, imaging::source_of(strip), kLogoQuality);
}

}  // namespace tour::logo
