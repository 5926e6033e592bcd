/*
 * Encodes one GIF frame into memory through giflib. `EGifOpen` is given `append_bytes`, which
 * collects the output in `out`. The calls then run in giflib's required order: screen descriptor
 * with the 256-colour global map, an optional graphics control extension for transparency, image
 * descriptor, rows, close.
 */
#include "assets/art/gif_file.h"

#include <gif_lib.h>

#include <stdexcept>
#include <vector>

namespace tour::art {

namespace {

// The output callback: `UserData` is the `Bytes` passed to `EGifOpen`, and returning `length`
// reports every byte as written.
int append_bytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

}  // namespace

Bytes gif8(int width, int height, std::span<const std::uint8_t> indices,
           std::span<const std::uint32_t, 256> palette_rgb, int transparent) {
    // Mismatched input is rejected before any encoder is created.
    if (indices.size() != std::size_t(width) * std::size_t(height)) throw std::invalid_argument("gif8: size");
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, append_bytes, &error);
    if (!gif) throw std::runtime_error("gif8: cannot start");
    GifColorType colors[256];
    for (int i = 0; i < 256; ++i) {
        colors[i].Red = GifByteType((palette_rgb[i] >> 16) & 0xFF);
        colors[i].Green = GifByteType((palette_rgb[i] >> 8) & 0xFF);
        colors[i].Blue = GifByteType(palette_rgb[i] & 0xFF);
    }
    ColorMapObject* map = GifMakeMapObject(256, colors);
    // `ok` chains the steps; once one fails, the rest are skipped.
    bool ok = map && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    if (ok && transparent >= 0) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.DelayTime = 0;
        gcb.TransparentColor = transparent;
        GifByteType ext[4];
        const size_t n = EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(n), ext) == GIF_OK;
    }
    // Full frame at 0,0, not interlaced; `nullptr` makes it use the global map.
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(width));
    for (int y = 0; ok && y < height; ++y) {
        for (int x = 0; x < width; ++x) row[std::size_t(x)] = indices[std::size_t(y) * width + x];
        ok = EGifPutLine(gif, row.data(), width) == GIF_OK;
    }
    // Runs even after a failure so the encoder is released; it also flushes the last data into
    // `out`.
    if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
    GifFreeMapObject(map);
    if (!ok) throw std::runtime_error("gif8: cannot write");
    return out;
}

}  // namespace tour::art
