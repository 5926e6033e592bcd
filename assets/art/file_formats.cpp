/*
 * Builds whole files in memory as byte vectors, then `write_file` saves them. BMP, icon, cursor
 * and WAVE data are written little-endian through `put16`/`put32`; the three BMP writers share
 * `file_header`, and `bmp24`/`bmp8` also share `info_header`. `ico` and `cur` differ only in the
 * type and the two entry fields they hand to `icon_file`. The MIDI writer uses big-endian `put_be`
 * and the variable-length `put_delta`, and the track length is known only once the track is built.
 */
#include "assets/art/file_formats.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace tour::art {

namespace {

// Low byte first, and bits above 16 are dropped: 0x1234 becomes 34 12.
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

// Low half, then high half, giving four little-endian bytes: 0x00FF0000 becomes 00 00 FF 00.
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// Copies the characters without the terminating zero.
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
    // Colours used is 256 for `bmp8`, and 0 for 24-bit pictures and icons.
    put32(b, colours);
    put32(b, 0);
}

// The 14 bytes are "BM", the total file size, four reserved zero bytes, and the offset of the
// pixel data.
void file_header(Bytes& b, std::uint32_t file_size, std::uint32_t pixel_offset) {
    put_text(b, "BM");
    put32(b, file_size);
    put32(b, 0);
    put32(b, pixel_offset);
}

Bytes icon_file(const IconImage& img, int type, int field1, int field2) {
    const int n = img.size;
    // One bit a pixel, rounded up to whole 32-bit words: n = 32 gives 4 bytes, and n = 48 gives 8.
    const std::uint32_t mask_stride = std::uint32_t(((n + 31) / 32) * 4);
    // For n = 32 this is 40 + 4096 + 128 = 4264; with the 22 bytes before the image, that gives
    // the file's 4,286.
    const std::uint32_t data_size = 40 + std::uint32_t(n * n * 4) + mask_stride * n;
    Bytes b;
    put16(b, 0);
    put16(b, std::uint32_t(type));
    put16(b, 1);
    // Width and height each take one byte, followed by a colour count of 0 and a reserved 0.
    b.push_back(std::uint8_t(n));
    b.push_back(std::uint8_t(n));
    b.push_back(0);
    b.push_back(0);
    put16(b, std::uint32_t(field1));
    put16(b, std::uint32_t(field2));
    put32(b, data_size);
    // The image starts at 22, after the 6-byte directory and the single 16-byte entry.
    put32(b, 22);
    // The height is doubled because the colour rows are followed by the AND mask rows.
    info_header(b, n, 2 * n, 32, std::uint32_t(n * n * 4) + mask_stride * n, 0);
    // Writing each 0xAARRGGBB word little-endian gives the blue, green, red, alpha byte order.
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
    // Rows are padded to a multiple of 4: width 5 gives 8, with 3 zero bytes.
    const std::size_t stride = (std::size_t(width) + 3) & ~std::size_t(3);
    // 14 + 40 + 1024 = 1078.
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    Bytes b;
    file_header(b, std::uint32_t(offset + stride * height), offset);
    info_header(b, width, height, 8, std::uint32_t(stride * height), 256);
    // Written little-endian, 0xRRGGBB comes out as blue, green, red, 0.
    for (std::uint32_t c : palette_rgb) put32(b, c & 0xFFFFFF);
    for (int y = height - 1; y >= 0; --y) {
        // `indices` is top row first, so rows are taken in reverse; it must hold width * height
        // entries.
        const auto row = indices.subspan(std::size_t(y) * width, width);
        b.insert(b.end(), row.begin(), row.end());
        b.resize(b.size() + stride - width, 0);
    }
    return b;
}

Bytes bmp32(int width, int height, std::span<const std::uint32_t> argb) {
    // 122 = 14 + 108. Four bytes a pixel need no row padding.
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
    // The fields so far are 60 bytes, and these 48 zeros complete the 108-byte header.
    b.resize(b.size() + 36 + 12, 0);  // end points and gamma: unused with sRGB
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) put32(b, argb[std::size_t(y) * width + x]);
    return b;
}

Bytes ico(const IconImage& img) { return icon_file(img, 1, 1, 32); }

Bytes cur(const IconImage& img, int hot_x, int hot_y) { return icon_file(img, 2, hot_x, hot_y); }

// Two bytes a sample. The RIFF size excludes its own 8 bytes: 1000 samples give data 2000, size
// 2036, and a file of 2044 bytes.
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
    // Byte rate is rate * 2, and block alignment 2, for one 16-bit channel.
    put32(b, std::uint32_t(rate) * 2);
    put16(b, 2);
    put16(b, 16);
    put_text(b, "data");
    put32(b, data);
    for (std::int16_t s : samples) put16(b, std::uint16_t(s));
    return b;
}

namespace {

void put_be(Bytes& b, std::uint32_t v, int bytes) {
    for (int k = bytes - 1; k >= 0; --k) b.push_back(std::uint8_t(v >> (8 * k)));
}

// Emits 7-bit groups most significant first, setting 0x80 on all but the last. 200 gives groups
// 0x48, 0x01 and emits 81 48; 0 gives one byte 00. Five groups cover 32 bits.
void put_delta(Bytes& b, std::uint32_t ticks) {
    std::uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = std::uint8_t(ticks & 0x7F);
        ticks >>= 7;
    } while (ticks);
    while (n-- > 0) b.push_back(std::uint8_t(groups[n] | (n ? 0x80 : 0)));
}

}  // namespace

Bytes midi_file(std::span<const MidiNote> notes, int program) {
    // 480 ticks a quarter at two quarters a second.
    constexpr double kTicksPerSecond = 960;  // 480 a quarter at 120 beats a minute
    struct Event {
        std::uint32_t tick;
        std::uint8_t status, key, velocity;
    };
    std::vector<Event> events;
    for (const MidiNote& n : notes) {
        // Rounds to the nearest tick: start 1.25 and length 0.5 give on 1200 and off 1680.
        const auto on = std::uint32_t(n.start * kTicksPerSecond + 0.5);
        const auto off = std::uint32_t((n.start + n.length) * kTicksPerSecond + 0.5);
        events.push_back({on, 0x90, std::uint8_t(n.key & 0x7F), std::uint8_t(n.velocity & 0x7F)});
        events.push_back({off, 0x80, std::uint8_t(n.key & 0x7F), 0});
    }
    // Because the sort is stable, equal ticks keep input order, so a note ending where a
    // later-listed note starts is switched off first.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.tick < b.tick; });

    // Delta 0, the tempo meta event, then delta 0 and a program change on channel 0.
    Bytes track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, std::uint8_t(program & 0x7F)};
    std::uint32_t now = 0;
    for (const Event& e : events) {
        // Events are sorted, so each delta is not negative.
        put_delta(track, e.tick - now);
        now = e.tick;
        track.insert(track.end(), {e.status, e.key, e.velocity});
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});

    Bytes b;
    put_text(b, "MThd");
    put_be(b, 6, 4);
    put_be(b, 0, 2);
    put_be(b, 1, 2);
    put_be(b, 480, 2);
    put_text(b, "MTrk");
    // The length counts only the track's own bytes, not the "MTrk" tag or the length field.
    put_be(b, std::uint32_t(track.size()), 4);
    b.insert(b.end(), track.begin(), track.end());
    return b;
}

// Open and write errors are detected from the stream state after `close`, and the exception names
// the path.
void write_file(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace tour::art
