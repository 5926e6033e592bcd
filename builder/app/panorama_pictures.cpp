/*
 * Decodes picture files into Qt images and keeps the last six previews in a list ordered most
 * recent first, so showing the same file again skips the decoding; forget drops a file's entry so
 * its next preview decodes it afresh.
 */
#include "builder/app/panorama_pictures.h"

#include <vector>

#include "builder/editing/preview_geometry.h"
#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"

namespace tour::builder {

QImage decode_picture_file(const std::string& file) {
    std::vector<std::uint8_t> bytes;
    if (!imaging::read_file_bytes(file, bytes)) return {};
    auto picture = imaging::decode_picture(bytes, {32, false});
    if (!picture) return {};
    // The decoder's 32-bit pixels are opaque 0xFFRRGGBB words: Qt's RGB32.
    const QImage view(picture->data(), picture->width, picture->height, static_cast<qsizetype>(picture->stride),
                      QImage::Format_RGB32);
    // The view only borrows the decoder's buffer, which is freed with picture on return, so the
    // copy is what keeps the pixels.
    return view.copy();
}

namespace {

QImage decode_scaled(const std::string& file) {
    const QImage picture = decode_picture_file(file);
    if (picture.isNull()) return picture;
    return picture.scaled(kPreviewWidth, kPreviewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage PanoramaPictures::preview(const std::string& file) {
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
        if (it->first == file) {
            // A hit moves to the front, so pop_back always drops the least recently used entry.
            kept_.splice(kept_.begin(), kept_, it);
            return kept_.front().second;
        }
    QImage image = decode_scaled(file);
    // A failed decode is not kept, so the file is tried again next time.
    if (image.isNull()) return image;
    kept_.emplace_front(file, image);
    if (kept_.size() > kKept) kept_.pop_back();
    return image;
}

void PanoramaPictures::forget(const std::string& file) {
    kept_.remove_if([&](const auto& entry) { return entry.first == file; });
}

}  // namespace tour::builder
