#include "assets/art/jpeg_file.h"

#include <stdexcept>

#include "imaging/jpeg_encoder.h"

namespace tour::art {

void write_jpeg(const std::string& path, const Image& img, int quality, bool upside_down) {
    const auto pixels = to_bgr_bottom_up(img);
    const std::ptrdiff_t stride = std::ptrdiff_t(pixels.size() / std::size_t(img.height));
    // The rows lie bottom first in memory: read from the first one, the
    // file starts with the picture's bottom row (stored upside down).
    const imaging::EncoderSource source =
        upside_down ? imaging::EncoderSource{pixels.data(), stride, img.width, img.height, 24}
                    : imaging::bottom_up_source(pixels.data(), img.width, img.height, 24);
    const imaging::ImageWrite written = imaging::write_jpeg_file(path, source, quality);
    if (!written.ok()) throw std::runtime_error("cannot write " + path + ": " + written.message);
}

}  // namespace tour::art
