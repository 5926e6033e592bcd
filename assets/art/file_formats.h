// Writers of the small file formats the artwork is stored in. Each returns
// the complete file as bytes.
//
// BMP (24-bit): "BM" file header (14 bytes), BITMAPINFOHEADER (40 bytes),
//   rows of blue, green, red bottom row first, padded to 4 bytes.
// BMP (8-bit): the same headers, a 256-entry palette (blue, green, red, 0),
//   then one palette index a pixel, rows bottom first, padded to 4 bytes.
// BMP (32-bit): the file header, a BITMAPV4HEADER (108 bytes) with
//   BI_BITFIELDS masks for red, green, blue and alpha, then blue, green,
//   red, alpha rows bottom first.
// ICO / CUR: directory (6 bytes: 0, type 1 icon or 2 cursor, count 1), one
//   16-byte entry (size, colours, reserved, planes or hot-spot x, bit count
//   or hot-spot y, data size, data offset 22), then the image: a 40-byte
//   header with doubled height, 32-bit blue, green, red, alpha rows bottom
//   first, and the 1-bit AND mask (rows padded to 4 bytes). A 32 x 32 image
//   is exactly 4,286 bytes.
// WAVE: "RIFF" size "WAVE", "fmt " chunk of 16 bytes (PCM, mono, rate,
//   16 bits), "data" chunk. 44 bytes of header.
// MIDI (standard MIDI file, format 0): "MThd", length 6, format 0, one
//   track, 480 ticks a quarter note; "MTrk", length, then events with
//   variable-length delta times (7 bits a byte, high bit = more follow):
//   tempo 120 beats a minute (meta FF 51), program change, note on and
//   off, end of track (meta FF 2F). Big-endian throughout.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/art/image.h"

namespace tour::art {

using Bytes = std::vector<std::uint8_t>;

Bytes bmp24(const Image& img);

// `indices` holds width * height palette indices, top row first.
Bytes bmp8(int width, int height, std::span<const std::uint8_t> indices,
           std::span<const std::uint32_t, 256> palette_rgb);

// 32-bit with straight alpha, from 0xAARRGGBB pixels, top row first.
Bytes bmp32(int width, int height, std::span<const std::uint32_t> argb);

// A square picture with straight (not premultiplied) alpha, top row first,
// as 0xAARRGGBB. Cursors carry their hot spot.
struct IconImage {
    int size = 32;
    std::vector<std::uint32_t> argb;
};
Bytes ico(const IconImage& img);
Bytes cur(const IconImage& img, int hot_x, int hot_y);

Bytes wav_mono16(std::span<const std::int16_t> samples, int rate);

// A note of a MIDI file: start and length in seconds, key (60 = middle C)
// and velocity 1..127.
struct MidiNote {
    double start = 0;
    double length = 0.5;
    int key = 60;
    int velocity = 100;
};
// One channel of General MIDI instrument `program` (0 = piano) playing the notes.
Bytes midi_file(std::span<const MidiNote> notes, int program);

// Writes bytes to `path`, replacing the file; throws std::runtime_error.
void write_file(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace tour::art
