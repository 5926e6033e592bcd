#include "assets/art/file_formats.h"

#include <fstream>
#include <stdexcept>

namespace tour::art {

namespace {

void put16(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void put_text(Bytes& b, const char* s) {
    while (*s) b.push_back(std::uint8_t(*s++));
}

// BITMAPINFOHEADER: 40 bytes, BI_RGB, 2835 pixels a metre (72 dpi).
void info_header(Bytes& b, int width, int height, int bits, std::uint32_t image_size,
                 std::uint32_t colours) {
    put32(b, 40);
    put32(b, std::uint32_t(width));
    put32(b, std::uint32_t(height));
    put16(b, 1);
    put16(b, std::uint32_t(bits));
    put32(b, 0);
    put32(b, image_size);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, colours);
    put32(b, 0);
}

void file_header(Bytes& b, std::uint32_t file_size, std::uint32_t pixel_offset) {
    put_text(b, "BM");
    put32(b, file_size);
    put32(b, 0);
    put32(b, pixel_offset);
}

Bytes icon_file(const IconImage& img, int type, int field1, int field2) {
    const int n = img.size;
    const std::uint32_t mask_stride = std::uint32_t(((n + 31) / 32) * 4);
    const std::uint32_t data_size = 40 + std::uint32_t(n * n * 4) + mask_stride * n;
    Bytes b;
    put16(b, 0);
    put16(b, std::uint32_t(type));
    put16(b, 1);
    b.push_back(std::uint8_t(n));
    b.push_back(std::uint8_t(n));
    b.push_back(0);
    b.push_back(0);
    put16(b, std::uint32_t(field1));
    put16(b, std::uint32_t(field2));
    put32(b, data_size);
    put32(b, 22);
    info_header(b, n, 2 * n, 32, std::uint32_t(n * n * 4) + mask_stride * n, 0);
    for (int y = n - 1; y >= 0; --y)
        for (int x = 0; x < n; ++x) put32(b, img.argb[std::size_t(y) * n + x]);
    // AND mask: 1 where the picture is fully transparent.
    for (int y = n - 1; y >= 0; --y) {
        Bytes row(mask_stride, 0);
        for (int x = 0; x < n; ++x)
            if ((img.argb[std::size_t(y) * n + x] >> 24) == 0) row[x / 8] |= std::uint8_t(0x80 >> (x % 8));
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

}  // namespace

Bytes bmp24(const Image& img) {
    const Bytes pixels = to_bgr_bottom_up(img);
    Bytes b;
    file_header(b, std::uint32_t(54 + pixels.size()), 54);
    info_header(b, img.width, img.height, 24, std::uint32_t(pixels.size()), 0);
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

Bytes bmp8(int width, int height, std::span<const std::uint8_t> indices,
           std::span<const std::uint32_t, 256> palette_rgb) {
    const std::size_t stride = (std::size_t(width) + 3) & ~std::size_t(3);
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    Bytes b;
    file_header(b, std::uint32_t(offset + stride * height), offset);
    info_header(b, width, height, 8, std::uint32_t(stride * height), 256);
    for (std::uint32_t c : palette_rgb) put32(b, c & 0xFFFFFF);
    for (int y = height - 1; y >= 0; --y) {
        const auto row = indices.subspan(std::size_t(y) * width, width);
        b.insert(b.end(), row.begin(), row.end());
        b.resize(b.size() + stride - width, 0);
    }
    return b;
}

Bytes bmp32(int width, int height, std::span<const std::uint32_t> argb) {
    const std::uint32_t offset = 14 + 108, size = std::uint32_t(width) * std::uint32_t(height) * 4;
    Bytes b;
    file_header(b, offset + size, offset);
    put32(b, 108);
    put32(b, std::uint32_t(width));
    put32(b, std::uint32_t(height));
    put16(b, 1);
    put16(b, 32);
    put32(b, 3);  // BI_BITFIELDS
    put32(b, size);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0x00FF0000);  // red
    put32(b, 0x0000FF00);  // green
    put32(b, 0x000000FF);  // blue
    put32(b, 0xFF000000);  // alpha
    put32(b, 0x73524742);  // colour space "sRGB"
    b.resize(b.size() + 36 + 12, 0);  // end points and gamma: unused with sRGB
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) put32(b, argb[std::size_t(y) * width + x]);
    return b;
}

Bytes ico(const IconImage& img) { return icon_file(img, 1, 1, 32); }

Bytes cur(const IconImage& img, int hot_x, int hot_y) { return icon_file(img, 2, hot_x, hot_y); }

Bytes wav_mono16(std::span<const std::int16_t> samples, int rate) {
    const std::uint32_t data = std::uint32_t(samples.size() * 2);
    Bytes b;
    put_text(b, "RIFF");
    put32(b, 36 + data);
    put_text(b, "WAVEfmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, std::uint32_t(rate));
    put32(b, std::uint32_t(rate) * 2);
    put16(b, 2);
    put16(b, 16);
    put_text(b, "data");
    put32(b, data);
    for (std::int16_t s : samples) put16(b, std::uint16_t(s));
    return b;
}

void write_file(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace tour::art
