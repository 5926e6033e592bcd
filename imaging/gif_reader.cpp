// GIF pictures through giflib, read from memory: the logical screen is the
// picture, and its first frame is painted into it (the frame rectangle
// clipped to the screen). Pixels that the frame leaves unpainted, and its
// transparent pixels, stay all zero.
#include <cstring>
#include <memory>
#include <vector>

#include <gif_lib.h>

#include "imaging/picture_readers.h"

namespace tour::imaging::detail {

namespace {

// Read cursor over the caller's bytes, advanced by read_from_memory as giflib consumes them.
struct MemoryInput {
    const std::uint8_t* data;
    std::size_t left;
};

// Hands giflib at most what is left, so the end of the input yields a short read; a negative
// request is treated as 0.
int read_from_memory(GifFileType* gif, GifByteType* out, int wanted) {
    auto* in = static_cast<MemoryInput*>(gif->UserData);
    std::size_t n = std::min<std::size_t>(in->left, static_cast<std::size_t>(std::max(wanted, 0)));
    std::memcpy(out, in->data, n);
    in->data += n;
    in->left -= n;
    return static_cast<int>(n);
}

// Deleter for the unique_ptr, so every return path closes the decoder and frees what giflib
// allocated.
struct CloseGif {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Skips extensions up to the first image; remembers the transparent index.
bool find_first_image(GifFileType* gif, int& transparent) {
    // Reads records until the first image descriptor; running into the terminator or any read
    // error fails.
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) != GIF_OK) return false;
        if (type == IMAGE_DESC_RECORD_TYPE) return DGifGetImageDesc(gif) == GIF_OK;
        if (type == TERMINATE_RECORD_TYPE) return false;
        if (type != EXTENSION_RECORD_TYPE) continue;
        int code = 0;
        GifByteType* ext = nullptr;
        if (DGifGetExtension(gif, &code, &ext) != GIF_OK) return false;
        // ext[0] is the block length; a graphic control block needs 4 bytes before it can be
        // parsed.
        if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) {
            GraphicsControlBlock gcb;
            if (DGifExtensionToGCB(ext[0], ext + 1, &gcb) == GIF_OK) transparent = gcb.TransparentColor;
        }
        // Every remaining sub-block is drained, so the next record read starts at a record
        // boundary.
        while (ext) {
            if (DGifGetExtensionNext(gif, &ext) != GIF_OK) return false;
        }
    }
}

// The frame's rows in file order: interlaced frames come in four passes.
std::vector<int> frame_row_order(int height, bool interlaced) {
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) order.push_back(y);
        return order;
    }
    // The four interlace passes: for a height of 9 the rows arrive as 0, 8, 4, 2, 6, 1, 3, 5, 7.
    const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass]) order.push_back(y);
    return order;
}

}  // namespace

ReadResult read_gif(std::span<const std::uint8_t> bytes, const PrepareSink& prepare, PictureSize& size) {
    MemoryInput input{bytes.data(), bytes.size()};
    int error = 0;
    std::unique_ptr<GifFileType, CloseGif> gif(DGifOpen(&input, read_from_memory, &error));
    // Both screen sides must be positive, since they become the picture size.
    if (!gif || gif->SWidth <= 0 || gif->SHeight <= 0) return ReadResult::kBad;
    int transparent = NO_TRANSPARENT_COLOR;
    if (!find_first_image(gif.get(), transparent)) return ReadResult::kBad;
    const GifImageDesc& frame = gif->Image;
    // A frame's local colour map takes precedence over the global one; with neither the picture
    // fails.
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colours || frame.Width <= 0 || frame.Height <= 0) return ReadResult::kBad;

    size = PictureSize{gif->SWidth, gif->SHeight};
    // The size is stored before prepare is called, so a caller that refuses the block still gets
    // it.
    auto sink = prepare(size);
    if (!sink) return ReadResult::kStopped;

    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    for (int fy : frame_row_order(frame.Height, frame.Interlace)) {
        // Every frame row is read, even the rows that fall outside the screen, so that giflib's
        // decoding stays in step.
        if (DGifGetLine(gif.get(), line.data(), frame.Width) != GIF_OK) return ReadResult::kBad;
        // Position on the screen in 64 bits, so a large Top plus the row index cannot overflow.
        std::int64_t y = std::int64_t{frame.Top} + fy;
        if (y < 0 || y >= size.height) continue;
        std::uint8_t* row = sink->row(y);
        for (int fx = 0; fx < frame.Width; ++fx) {
            std::int64_t x = std::int64_t{frame.Left} + fx;
            int index = line[static_cast<std::size_t>(fx)];
            // Pixels off the screen, transparent pixels and indexes beyond the colour map stay
            // unpainted.
            if (x < 0 || x >= size.width || index == transparent || index >= colours->ColorCount) continue;
            const GifColorType& c = colours->Colors[index];
            put_pixel(row, sink->bits_per_pixel, x, c.Blue, c.Green, c.Red);
        }
    }
    return ReadResult::kDecoded;
}

}  // namespace tour::imaging::detail
