/*
 * Wraps the imaging library's stepwise picture decode so that the renderer gets a SourceImage.
 * PanoramaDecoding advances imaging::PictureDecoding one step per call. When the decode ends,
 * result hands the decoded block to source_image, which checks its layout and shares ownership of
 * the block with the returned image. decode_panorama runs the same job to its end on the calling
 * thread. decoded_bytes predicts the memory from the header, using the same 32-bit format.
 */
#include "player/session/panorama_decoder.h"

#include "imaging/decode_picture.h"

namespace tour::player {

namespace {

constexpr imaging::PixelFormat kPanoramaFormat{32, true};

SourceImage source_image(imaging::PixelImage decoded) {
    // Only a tightly packed 32-bit block can be viewed as one 32-bit word per pixel. Any other
    // layout gives an empty image.
    if (decoded.bits_per_pixel != 32 || decoded.stride != static_cast<std::size_t>(decoded.width) * 4) return {};
    auto image = std::make_shared<imaging::PixelImage>(std::move(decoded));
    // The span also covers the kSpareRows rows past the height, so a 512 x 256 picture gives 512 *
    // (256 + kSpareRows) pixels.
    const std::size_t count = static_cast<std::size_t>(image->width) *
                              (static_cast<std::size_t>(image->height) + imaging::kSpareRows);
    // Passing image as the owner keeps the decoder's block alive for as long as the SourceImage
    // points into it.
    return wrap_source_image(image->width, image->height, std::span(image->pixels32(), count), image);
}

class PanoramaDecoding final : public DecodeJob {
public:
    explicit PanoramaDecoding(std::span<const std::uint8_t> bytes) : decoding_(bytes, kPanoramaFormat) {}
    bool step() override { return decoding_.step() == imaging::PictureDecoding::Progress::kRunning; }
    SourceImage result() override {
        auto decoded = decoding_.take();
        return decoded ? source_image(std::move(*decoded)) : SourceImage{};
    }

private:
    imaging::PictureDecoding decoding_;
};

}  // namespace

std::unique_ptr<DecodeJob> start_decoding(std::span<const std::uint8_t> bytes) {
    return std::make_unique<PanoramaDecoding>(bytes);
}

SourceImage decode_panorama(std::span<const std::uint8_t> bytes) {
    PanoramaDecoding decoding(bytes);
    while (decoding.step()) {
    }
    return decoding.result();
}

std::size_t decoded_bytes(std::span<const std::uint8_t> bytes) {
    const auto size = imaging::picture_size(bytes);
    if (!size) return 0;
    // Uses the same row count, height plus kSpareRows, that source_image spans.
    return imaging::row_stride(size->width, kPanoramaFormat.bits_per_pixel) *
           (static_cast<std::size_t>(size->height) + imaging::kSpareRows);
}

}  // namespace tour::player
