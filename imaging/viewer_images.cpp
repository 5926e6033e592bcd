// The web viewer's pictures of one panorama: front.jpg, preload.jpg and the
// thumbnail.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"
#include "imaging/image_ops.h"
#include "imaging/jpeg_encoder.h"

namespace tour::imaging {

namespace {

// Decodes a panorama file (32-bit, top row first) or says why not.
ImageWrite load_panorama(const std::filesystem::path& path, PixelImage& image) {
    // The byte buffer is filled by read_file_bytes; a read failure and a decode failure both
    // return kCannotRead, and each message carries the path.
    std::vector<std::uint8_t> bytes;
    if (!read_file_bytes(path, bytes)) return {ImageWrite::Outcome::kCannotRead, "cannot read " + path.string()};
    // Asks the decoder for 32-bit pixels with the top row first, the layout thumbnail_of and
    // MirrorForViewer read through row().
    auto decoded = decode_picture(bytes, PixelFormat{32, false});
    if (!decoded)
        return {ImageWrite::Outcome::kCannotRead, "not a picture that can be decoded: " + path.string()};
    // `image` is replaced only after a successful decode, so on either failure the caller's image
    // keeps what it held.
    image = std::move(*decoded);
    return {};
}

// Column (or row) index, counted from 0, of sample j (counted from 1) with
// the given step; a zero step samples at the proportional position.
std::int64_t sample_index(std::int64_t step, std::int64_t j, std::int64_t source_size, std::int64_t samples) {
    // With a step, sample j falls on step*j; for example, step 4 and j 3 give 12, so index 11.
    // With a zero step, the sample falls at j*source_size/samples; for example, source 100,
    // samples 200 and j 5 give 2, so index 1.
    std::int64_t one_based = step > 0 ? step * j : j * source_size / samples;
    // The clamp keeps the result in 0..source_size-1; for example, with a zero step, j 1 over
    // source 100 and samples 200 gives 0, which is raised to 1 and so becomes index 0.
    return std::clamp<std::int64_t>(one_based, 1, source_size) - 1;
}

}  // namespace

PixelImage thumbnail_of(const PixelImage& panorama) {
    PixelImage thumb;
    // An empty or non-32-bit panorama yields an empty thumbnail, which MakeThumbnail reports as a
    // memory failure.
    if (panorama.empty() || panorama.bits_per_pixel != 32) return thumb;
    if (!thumb.allocate(kThumbnailWidth, kThumbnailHeight, 32, true)) return thumb;
    // The ratio is truncated, so a panorama narrower than the thumbnail gets step 0 and is sampled
    // proportionally instead.
    const std::int64_t sx = static_cast<std::int64_t>(panorama.width / static_cast<double>(kThumbnailWidth));
    const std::int64_t sy = static_cast<std::int64_t>(panorama.height / static_cast<double>(kThumbnailHeight));
    for (int k = 1; k <= kThumbnailHeight; ++k) {  // output rows counted from the bottom
        // k 1 picks the last sample, the bottom of the top-first panorama, for stored row 0; the
        // thumbnail is allocated bottom first, so the picture stays upright.
        std::int64_t y = sample_index(sy, kThumbnailHeight + 1 - k, panorama.height, kThumbnailHeight);
        auto* src = reinterpret_cast<const std::uint32_t*>(panorama.row(y));
        auto* dst = reinterpret_cast<std::uint32_t*>(thumb.stored_row(k - 1));
        for (int j = 1; j <= kThumbnailWidth; ++j)
            dst[j - 1] = src[sample_index(sx, j, panorama.width, kThumbnailWidth)];
    }
    // Runs over all width*height pixels of the sampled thumbnail, with the width given as the row
    // length.
    BoxAverage2x2(thumb.pixels32(), std::size_t{kThumbnailWidth} * kThumbnailHeight, kThumbnailWidth);
    return thumb;
}

ImageWrite MakeThumbnail(const std::filesystem::path& panorama_file, const std::filesystem::path& thumbnail_file) {
    PixelImage panorama;
    if (ImageWrite read = load_panorama(panorama_file, panorama); !read.ok()) return read;
    PixelImage thumb = thumbnail_of(panorama);
    if (thumb.empty()) return {ImageWrite::Outcome::kCannotEncode, "not enough memory for the thumbnail"};
    return write_jpeg_file(thumbnail_file, source_of(thumb), 75);
}

ImageWrite write_viewer_images(const std::filesystem::path& panorama_file, const std::filesystem::path& folder) {
    PixelImage panorama;
    if (ImageWrite read = load_panorama(panorama_file, panorama); !read.ok()) return read;
    // The panorama is dropped right after mirroring, so only one full-size picture is held while
    // the JPEGs are encoded.
    PixelImage front = MirrorForViewer(panorama);
    panorama = PixelImage{};  // the mirrored copy is all that is needed from here
    if (front.empty()) return {ImageWrite::Outcome::kCannotEncode, "not enough memory for the viewer images"};
    // front.jpg is written before the blur, because the blur and the fade change `front` in place.
    if (ImageWrite written = write_jpeg_file(folder / "front.jpg", source_of(front), 85); !written.ok())
        return written;

    // The product is taken in size_t, so a large panorama's pixel count does not overflow int.
    const std::size_t count = static_cast<std::size_t>(front.width) * static_cast<std::size_t>(front.height);
    // preload.jpg comes from the same buffer: 10 blur passes, then a fade done in place (source
    // and target are the same), then encoding at a lower quality than front.jpg.
    blur_passes(front.pixels32(), count, static_cast<std::size_t>(front.width), 10);
    FadeToMonochrome(front.pixels32(), front.pixels32(), count);
    return write_jpeg_file(folder / "preload.jpg", source_of(front), 55);
}

}  // namespace tour::imaging
