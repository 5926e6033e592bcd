/*
 * Builds test pictures from colour functions and turns them into bytes through libjpeg, giflib, a
 * hand-written BMP writer or the encoder's bottom-up BGR layout; JPEG is read back through
 * libjpeg. The libjpeg decoder's error exit is replaced by a longjmp into decode_rows, so bad data
 * yields false and libjpeg_decode still destroys the decompressor. psnr and hex_digest reduce a
 * decoded picture or a file to a single value for assertions.
 */
#include "imaging/tests/test_pictures.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <map>

#include <gif_lib.h>
#include <jpeglib.h>

namespace tour::imaging::testing {

// colour is called once per pixel, top row first and left to right; callers with state, such as a
// random generator, rely on that order to get the same picture every time.
RgbPicture make_picture(int width, int height, const std::function<Rgb(int x, int y)>& colour) {
    RgbPicture p{width, height, {}};
    p.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.pixels.push_back(colour(x, y));
    return p;
}

// Red rises with x and green with y, and a wave of up to ±40 moves them in opposite directions.
// Blue is 240 on a diagonal pattern of 16 x 16 tiles and 128 + 100·(fx − fy) elsewhere. At (0, 0)
// the wave is 0, giving red 0, green 0 and, since (0 + 0) % 7 == 0, blue 240.
RgbPicture sample_picture(int width, int height) {
    return make_picture(width, height, [&](int x, int y) {
        double fx = static_cast<double>(x) / width, fy = static_cast<double>(y) / height;
        auto c = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
        double wave = 40 * std::sin(x * 0.07) * std::cos(y * 0.05);
        bool stripe = ((x / 16) + (y / 16)) % 7 == 0;
        return Rgb{c(255 * fx + wave), c(255 * fy - wave), c(stripe ? 240 : 128 + 100 * (fx - fy))};
    });
}

Bytes libjpeg_compress(int width, int height, int components, J_COLOR_SPACE space,
                       const std::function<void(jpeg_compress_struct&)>& settings,
                       const std::function<const std::uint8_t*(int y)>& row) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and reports its address and size here; the bytes are
    // copied out and the buffer freed below.
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = static_cast<JDIMENSION>(width);
    c.image_height = static_cast<JDIMENSION>(height);
    c.input_components = components;
    c.in_color_space = space;
    jpeg_set_defaults(&c);
    // settings runs after jpeg_set_defaults, so its choices override the defaults, and before
    // jpeg_start_compress.
    if (settings) settings(c);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = const_cast<JSAMPROW>(row(static_cast<int>(c.next_scanline)));
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    Bytes out(mem, mem + size);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

Bytes libjpeg_encode(const RgbPicture& p, int quality, bool progressive) {
    // One row buffer is reused for every row: each call overwrites it and returns the same
    // pointer, which libjpeg consumes before asking for the next row.
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(p.width) * 3);
    return libjpeg_compress(
        p.width, p.height, 3, JCS_RGB,
        [&](jpeg_compress_struct& c) {
            jpeg_set_quality(&c, quality, TRUE);
            if (progressive) jpeg_simple_progression(&c);
        },
        [&](int y) {
            for (int x = 0; x < p.width; ++x) {
                const Rgb v = p.at(x, y);
                samples[3 * x] = v.r, samples[3 * x + 1] = v.g, samples[3 * x + 2] = v.b;
            }
            return samples.data();
        });
}

namespace {

// giflib output callback: appends the block to the vector given to EGifOpen and reports all n
// bytes as written.
int write_to_vector(GifFileType* gif, const GifByteType* data, int n) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + n);
    return n;
}

}  // namespace

Bytes giflib_encode(const RgbPicture& p) {
    std::map<std::uint32_t, int> index;
    std::vector<GifColorType> colours;
    std::vector<GifPixelType> pixels;
    for (const Rgb& c : p.pixels) {
        std::uint32_t key = (c.r << 16) | (c.g << 8) | c.b;
        // Palette indices follow first appearance; emplace keeps an existing colour's index, so
        // repeated colours reuse it.
        auto [it, added] = index.emplace(key, static_cast<int>(colours.size()));
        if (added) colours.push_back(GifColorType{c.r, c.g, c.b});
        pixels.push_back(static_cast<GifPixelType>(it->second));
    }
    while (colours.size() < 256) colours.push_back(GifColorType{0, 0, 0});
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, write_to_vector, &error);
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    EGifPutScreenDesc(gif, p.width, p.height, 8, 0, map);
    EGifPutImageDesc(gif, 0, 0, p.width, p.height, false, nullptr);
    for (int y = 0; y < p.height; ++y) EGifPutLine(gif, pixels.data() + static_cast<std::size_t>(y) * p.width, p.width);
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

// Rows are padded to a multiple of 4 bytes, so width 5 gives 15 bytes stored as 16. The 54-byte
// header is a 14-byte file header plus a 40-byte info header, written little-endian by u32. Fields
// that are not set, and the row padding bytes, stay zero from the initial fill.
Bytes bmp_encode_24(const RgbPicture& p, bool top_down) {
    std::size_t stride = (static_cast<std::size_t>(p.width) * 3 + 3) & ~std::size_t{3};
    std::size_t data = stride * p.height;
    Bytes b(54 + data, 0);
    auto u32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    u32(2, static_cast<std::uint32_t>(b.size()));
    u32(10, 54);
    u32(14, 40);
    u32(18, static_cast<std::uint32_t>(p.width));
    u32(22, static_cast<std::uint32_t>(top_down ? -p.height : p.height));
    b[26] = 1;
    b[28] = 24;
    u32(34, static_cast<std::uint32_t>(data));
    for (int y = 0; y < p.height; ++y) {
        int file_row = top_down ? y : p.height - 1 - y;
        for (int x = 0; x < p.width; ++x) {
            Rgb c = p.at(x, y);
            std::size_t at = 54 + file_row * stride + 3 * x;
            b[at] = c.b, b[at + 1] = c.g, b[at + 2] = c.r;
        }
    }
    return b;
}

namespace {

// pub must stay first: libjpeg holds only a pointer to it, and jump_back casts that pointer back
// to the whole struct.
struct JumpingError {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void jump_back(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JumpingError*>(cinfo->err)->jump, 1); }

bool decode_rows(jpeg_decompress_struct& d, const Bytes& jpeg, RgbPicture& out, JumpingError& err) {
    // A libjpeg error anywhere below longjmps back here with 1 and the function returns false; out
    // may then be partly filled.
    if (setjmp(err.jump)) return false;
    jpeg_mem_src(&d, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&d, TRUE);
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    out.width = static_cast<int>(d.output_width);
    out.height = static_cast<int>(d.output_height);
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    // The row buffer comes from libjpeg's per-image pool, so libjpeg releases it, not this code.
    auto* row = static_cast<JSAMPROW>((*d.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&d), JPOOL_IMAGE,
                                                             d.output_width * 3));
    while (d.output_scanline < d.output_height) {
        std::size_t y = d.output_scanline;
        jpeg_read_scanlines(&d, &row, 1);
        for (JDIMENSION x = 0; x < d.output_width; ++x)
            out.pixels[y * d.output_width + x] = Rgb{row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    }
    jpeg_finish_decompress(&d);
    return true;
}

}  // namespace

bool libjpeg_decode(const Bytes& jpeg, RgbPicture& out) {
    jpeg_decompress_struct d{};
    JumpingError err{};
    d.err = jpeg_std_error(&err.pub);
    // The error exit is replaced only after jpeg_std_error has filled in the defaults. The
    // decompressor is destroyed whether or not decoding succeeded.
    err.pub.error_exit = jump_back;
    jpeg_create_decompress(&d);
    bool ok = decode_rows(d, jpeg, out, err);
    jpeg_destroy_decompress(&d);
    return ok;
}

// The loop runs over a's pixels, so b must have at least as many. The MSE is taken over every
// channel sample: a uniform error of 1 gives 10·log10(65025) ≈ 48.1 dB, and identical pictures
// give 99 rather than infinity.
double psnr(const RgbPicture& a, const RgbPicture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        double dr = a.pixels[i].r - b.pixels[i].r, dg = a.pixels[i].g - b.pixels[i].g,
               db = a.pixels[i].b - b.pixels[i].b;
        sum += dr * dr + dg * dg + db * db;
    }
    double mse = sum / (3.0 * static_cast<double>(a.pixels.size()));
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

Bytes bottom_up_bgr(const RgbPicture& p, int bits_per_pixel) {
    std::size_t bpp = static_cast<std::size_t>(bits_per_pixel / 8);
    // Width 33 at 24 bits is 99 bytes, padded to 100; picture row y is written to buffer row
    // height - 1 - y.
    std::size_t stride = (p.width * bpp + 3) & ~std::size_t{3};
    Bytes out(stride * p.height, 0);
    for (int y = 0; y < p.height; ++y) {
        std::uint8_t* row = out.data() + static_cast<std::size_t>(p.height - 1 - y) * stride;
        for (int x = 0; x < p.width; ++x) {
            Rgb c = p.at(x, y);
            row[bpp * x] = c.b, row[bpp * x + 1] = c.g, row[bpp * x + 2] = c.r;
            if (bpp == 4) row[bpp * x + 3] = 0x5A;  // ignored by the encoder
        }
    }
    return out;
}

std::string hex_digest(const Bytes& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // Each byte is XORed in before multiplying by the prime, and the product wraps modulo 2^64;
    // %016llx then zero-pads to 16 digits.
    for (std::uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace tour::imaging::testing
