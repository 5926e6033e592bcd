// Writes small pictures of every kind the decoder reads into a folder: the
// generated seeds of the picture fuzzer. JPEGs by libjpeg in each sampling,
// colour space and coding (baseline, progressive, restart intervals,
// arithmetic), GIFs by giflib (interlaced, transparent, several frames,
// extensions, a frame outside the screen), and BMPs of every header, depth
// and compression. Small sizes keep each fuzz input cheap.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
// Output folder for every seed; main sets it before anything is saved, and save joins it to each
// name with a slash.
std::string folder;

void save(const std::string& name, const Bytes& b) {
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Deterministic sample value for column x, row y and channel c, wrapped to a byte: shade(1, 2, 0)
// = 37 + 22 = 59, channel 1 adds 80 to give 139, and shade(7, 0, 0) = 259 & 0xFF = 3.
std::uint8_t shade(int x, int y, int c) { return static_cast<std::uint8_t>((x * 37 + y * 11 + c * 80) & 0xFF); }

// One JPEG seed: the input colour space and its component count, the first component's sampling
// factors, coding mode, restart interval in MCU rows (0 for none) and arithmetic instead of
// Huffman coding.
struct JpegKind {
    const char* name;
    J_COLOR_SPACE space;
    int components;
    int h_sampling;  // of the first component
    int v_sampling;
    bool progressive;
    int restart_rows;
    bool arithmetic;
};

// Compresses a w × h gradient into a memory buffer that libjpeg allocates through jpeg_mem_dest;
// the standard error manager ends the program on any libjpeg error.
Bytes jpeg(const JpegKind& k, int w, int h) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = k.components;
    c.in_color_space = k.space;
    // jpeg_set_defaults depends on in_color_space, so it follows it, and it resets sampling and
    // coding choices, so the overrides below come after it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 60, TRUE);
    // For RGB input libjpeg stores YCbCr, so factors 2, 2 on the first component give 4:2:0 and 2,
    // 1 give 4:2:2.
    c.comp_info[0].h_samp_factor = k.h_sampling;
    c.comp_info[0].v_samp_factor = k.v_sampling;
    c.restart_in_rows = k.restart_rows;
    c.arith_code = k.arithmetic;
    // The progression script is built from the component count set above, so this comes last among
    // the parameters.
    if (k.progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    // A comment marker can only be written after jpeg_start_compress and before the first
    // scanline.
    jpeg_write_marker(&c, JPEG_COM, reinterpret_cast<const JOCTET*>("seed"), 4);
    // One row of interleaved components, refilled for each scanline from the current
    // next_scanline.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(w) * k.components);
    while (c.next_scanline < c.image_height) {
        for (int x = 0; x < w; ++x)
            for (int i = 0; i < k.components; ++i)
                row[static_cast<std::size_t>(x) * k.components + i] = shade(x, static_cast<int>(c.next_scanline), i);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    // The bytes are copied out before the compressor is destroyed; the buffer itself is released
    // with free.
    Bytes out(mem, mem + size);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

// giflib's output callback: appends the n bytes to the vector held in UserData and reports all n
// as written.
int to_vector(GifFileType* gif, const GifByteType* data, int n) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + n);
    return n;
}

// One GIF seed: interlacing, transparent index, frame count, the first frame's offset and whether
// frames carry their own colour map.
struct GifKind {
    const char* name;
    bool interlaced;
    int transparent;  // colour index, or -1
    int frames;
    int left, top;    // of the first frame; may lie outside the screen
    bool local_map;
};

// Builds a 16-colour GIF whose logical screen and every frame are w × h, with a looping
// application extension and a comment ahead of the frames.
Bytes gif(const GifKind& k, int w, int h) {
    std::vector<GifColorType> colours(16);
    for (int i = 0; i < 16; ++i)
        colours[i] = {static_cast<GifByteType>(i * 16), static_cast<GifByteType>(255 - i * 16), static_cast<GifByteType>(i * 7)};
    Bytes out;
    int error = 0;
    GifFileType* g = EGifOpen(&out, to_vector, &error);
    // Marks the output as GIF89, the version that defines the extensions written below.
    EGifSetGifVersion(g, true);
    ColorMapObject* map = GifMakeMapObject(16, colours.data());
    // Colour resolution of 4 bits, background index 0, and the 16-entry global colour map.
    EGifPutScreenDesc(g, w, h, 4, 0, map);
    // NETSCAPE2.0 application extension: an 11-byte identifier block, then the sub-block 1 with a
    // loop count of 0.
    const char loop[] = "NETSCAPE2.0";
    const GifByteType count[] = {1, 0, 0};
    EGifPutExtensionLeader(g, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(g, 11, loop);
    EGifPutExtensionBlock(g, 3, count);
    EGifPutExtensionTrailer(g);
    EGifPutComment(g, "seed");
    for (int f = 0; f < k.frames; ++f) {
        GraphicsControlBlock gcb{};
        gcb.DelayTime = 5;
        gcb.TransparentColor = k.transparent;
        GifByteType ext[4];
        const std::size_t n = EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(g, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext);
        // Only the first frame takes the kind's offset, so with gif_frame_outside a 12 × 9 frame
        // at (6, 3) reaches past the 12 × 9 screen; later frames sit at the origin.
        EGifPutImageDesc(g, f ? 0 : k.left, f ? 0 : k.top, w, h, k.interlaced, k.local_map ? map : nullptr);
        std::vector<GifPixelType> line(static_cast<std::size_t>(w));
        for (int y = 0; y < h; ++y) {
            // Adding f shifts the pattern, so each frame's pixels differ from the previous one.
            for (int x = 0; x < w; ++x) line[static_cast<std::size_t>(x)] = static_cast<GifPixelType>((x + y + f) % 16);
            EGifPutLine(g, line.data(), w);
        }
    }
    EGifCloseFile(g, &error);
    GifFreeMapObject(map);
    return out;
}

// Stores v little-endian in the four bytes starting at `at`.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A BMP: file header, info header of `header` bytes (12: OS/2), the table
// (palette or masks), then the pixel data.
Bytes bmp(int w, int h, int bits, std::uint32_t compression, std::size_t header, const Bytes& table, const Bytes& data) {
    // Pixel data starts after the 14-byte file header, the info header and the table: 14 + 40 + 8
    // = 62 for a two-colour palette of 4-byte entries.
    const std::size_t offset = 14 + header + table.size();
    Bytes b(offset, 0);
    b[0] = 'B', b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(offset + data.size()));
    put32(b, 10, static_cast<std::uint32_t>(offset));
    put32(b, 14, static_cast<std::uint32_t>(header));
    // The 12-byte header holds 16-bit width and height at 18 and 20, of which only the low byte is
    // written, so w and h must stay under 256.
    if (header == 12) {
        b[18] = static_cast<std::uint8_t>(w), b[20] = static_cast<std::uint8_t>(h), b[22] = 1;
        b[24] = static_cast<std::uint8_t>(bits);
    } else {
        // Larger headers: 32-bit width at 18 and height at 22, planes at 26, depth at 28,
        // compression at 30, data size at 34 and the table size over 4 as the colour count at 46.
        put32(b, 18, static_cast<std::uint32_t>(w));
        put32(b, 22, static_cast<std::uint32_t>(h));
        b[26] = 1, b[28] = static_cast<std::uint8_t>(bits);
        put32(b, 30, compression);
        put32(b, 34, static_cast<std::uint32_t>(data.size()));
        put32(b, 46, static_cast<std::uint32_t>(table.size() / 4));
    }
    std::copy(table.begin(), table.end(), b.begin() + static_cast<std::ptrdiff_t>(14 + header));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// n colour entries of three shade bytes each; an entry size of 4 adds a zero byte, 3 gives the
// OS/2 layout.
Bytes palette(int n, int entry) {
    Bytes p;
    for (int i = 0; i < n; ++i) {
        p.insert(p.end(), {shade(i, 0, 0), shade(i, 0, 1), shade(i, 0, 2)});
        if (entry == 4) p.push_back(0);
    }
    return p;
}

// Uncompressed rows of `bits` per pixel, bottom first, padded to 4 bytes.
Bytes rows(int w, int h, int bits) {
    // Each row is padded to whole 32-bit words: 13 pixels at 1 bit take (13 + 31) / 32 × 4 = 4
    // bytes, at 24 bits (312 + 31) / 32 × 4 = 40 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(w) * bits + 31) / 32) * 4;
    Bytes d(stride * h);
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = static_cast<std::uint8_t>(i * 29 + 3);
    return d;
}

// A width of 13 leaves padding at the end of the row for every depth below 32 bits.
void write_bmps() {
    const int w = 13, h = 7;
    save("bmp1.bmp", bmp(w, h, 1, 0, 40, palette(2, 4), rows(w, h, 1)));
    save("bmp4.bmp", bmp(w, h, 4, 0, 40, palette(16, 4), rows(w, h, 4)));
    save("bmp8.bmp", bmp(w, h, 8, 0, 40, palette(256, 4), rows(w, h, 8)));
    save("bmp8_os2.bmp", bmp(w, h, 8, 0, 12, palette(256, 3), rows(w, h, 8)));
    save("bmp16.bmp", bmp(w, h, 16, 0, 40, {}, rows(w, h, 16)));
    // Compression 3 with three little-endian masks 0xF800, 0x07E0 and 0x001F: the 5-6-5 layout.
    save("bmp16_565.bmp", bmp(w, h, 16, 3, 40, {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}, rows(w, h, 16)));
    save("bmp24.bmp", bmp(w, h, 24, 0, 40, {}, rows(w, h, 24)));
    save("bmp32.bmp", bmp(w, h, 32, 0, 40, {}, rows(w, h, 32)));
    // Masks 0x00FF0000, 0x0000FF00 and 0x000000FF, one whole byte per channel.
    save("bmp32_masks.bmp", bmp(w, h, 32, 3, 40, {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0}, rows(w, h, 32)));
    Bytes top_down = bmp(w, h, 24, 0, 40, {}, rows(w, h, 24));
    // A negative height marks the rows as stored top first; the same data is reused, only the
    // field at 22 changes.
    put32(top_down, 22, static_cast<std::uint32_t>(-h));
    save("bmp24_top_down.bmp", top_down);
    // The 124-byte info header: every field past those written by bmp stays zero.
    save("bmp24_v5.bmp", bmp(w, h, 24, 0, 124, {}, rows(w, h, 24)));
    // RLE: runs, literals, a delta, line ends and the end of the picture.
    const Bytes rle8 = {3, 1, 0, 3, 4, 5, 6, 0, 0, 0, 2, 2, 1, 5, 9, 0, 0, 2, 7, 0, 0, 1};
    // Compression 1 is RLE8; the stream ends before all 13 × 7 pixels are covered, leaving the
    // rest of the picture undefined by the data.
    save("bmp_rle8.bmp", bmp(w, h, 8, 1, 40, palette(256, 4), rle8));
    const Bytes rle4 = {4, 0x12, 0, 4, 0x34, 0x56, 0, 0, 0, 2, 1, 1, 3, 0x7F, 0, 0, 0, 1};
    // Compression 2 is RLE4, each data byte holding two 4-bit palette indexes.
    save("bmp_rle4.bmp", bmp(w, h, 4, 2, 40, palette(16, 4), rle4));
}

}  // namespace

// Returns 2 without writing anything when no folder is given.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: picture_seeds FOLDER\n");
        return 2;
    }
    folder = argv[1];
    // Each JPEG is 19 × 11, not a multiple of 8 or 16 pixels, so the right and bottom blocks are
    // partial for every sampling.
    const JpegKind jpegs[] = {
        {"jpeg_444.jpg", JCS_RGB, 3, 1, 1, false, 0, false},
        {"jpeg_420.jpg", JCS_RGB, 3, 2, 2, false, 0, false},
        {"jpeg_422_restart.jpg", JCS_RGB, 3, 2, 1, false, 1, false},
        {"jpeg_420_progressive.jpg", JCS_RGB, 3, 2, 2, true, 0, false},
        {"jpeg_grey_progressive.jpg", JCS_GRAYSCALE, 1, 1, 1, true, 1, false},
        {"jpeg_cmyk.jpg", JCS_CMYK, 4, 1, 1, false, 0, false},
        {"jpeg_arithmetic.jpg", JCS_RGB, 3, 2, 2, false, 0, true},
    };
    for (const auto& k : jpegs) save(k.name, jpeg(k, 19, 11));
    const GifKind gifs[] = {
        {"gif_plain.gif", false, -1, 1, 0, 0, false},
        {"gif_interlaced.gif", true, -1, 1, 0, 0, false},
        {"gif_transparent_frames.gif", false, 3, 2, 0, 0, true},
        {"gif_frame_outside.gif", true, 5, 1, 6, 3, false},
    };
    for (const auto& k : gifs) save(k.name, gif(k, 12, 9));
    write_bmps();
    return 0;
}
