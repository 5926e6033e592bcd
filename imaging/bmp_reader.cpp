// BMP pictures, read by our own small reader. Layout (all little-endian):
//
//   offset 0   "BM", file size (4), reserved (4), offset of the pixel data (4)
//   offset 14  info header: its size (12: OS/2 core; 40, 52, 56, 108, 124:
//              Windows), width, height (negative: rows top first), planes,
//              bits per pixel, compression, ... colours used
//   then       colour masks (BI_BITFIELDS with a 40-byte header), palette
//   data       rows bottom first, each padded to 4 bytes; or RLE8 / RLE4
//
// Accepted: 1, 4 and 8 bits with a palette (uncompressed, RLE8, RLE4),
// 16 and 32 bits (uncompressed or with colour masks), 24 bits. Every field
// is checked before it is used and every read is bounds-checked.
#include <array>
#include <bit>
#include <climits>
#include <vector>

#include "imaging/picture_readers.h"
#include "platform/byte_order.h"

namespace tour::imaging::detail {

namespace {

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6 };

struct Reader {
    std::span<const std::uint8_t> bytes;
    bool has(std::size_t at, std::size_t n) const { return at <= bytes.size() && n <= bytes.size() - at; }
    std::uint32_t u16(std::size_t at) const { return platform::get_u16(bytes, at); }
    std::uint32_t u32(std::size_t at) const { return platform::get_u32(bytes, at); }
};

struct Colour {
    std::uint8_t b = 0, g = 0, r = 0;
};

// One channel described by a bit mask of a 16- or 32-bit pixel.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;
    explicit Channel(std::uint32_t m = 0) : mask(m) {
        if (!m) return;
        shift = std::countr_zero(m);
        max = m >> shift;
    }
    std::uint8_t operator()(std::uint32_t px) const {
        if (!max) return 0;
        return static_cast<std::uint8_t>((((px & mask) >> shift) * 255 + max / 2) / max);
    }
};

struct Header {
    std::int64_t width = 0, height = 0;
    bool top_down = false;
    int bits = 0;
    std::uint32_t compression = kRgb;
    std::size_t data_offset = 0;
    std::array<Channel, 3> masks;  // red, green, blue
    std::vector<Colour> palette;
};

bool read_masks(const Reader& in, Header& h) {
    if (h.compression == kRle8 || h.compression == kRle4) return true;
    if (h.compression == kRgb) {
        if (h.bits == 16) h.masks = {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
        if (h.bits == 32) h.masks = {Channel(0xFF0000), Channel(0xFF00), Channel(0xFF)};
        return true;
    }
    if (h.bits != 16 && h.bits != 32) return false;
    // Right after the first 40 bytes of the info header: a 40-byte header is
    // followed by them, the larger headers hold them there.
    if (!in.has(14 + 40, 12)) return false;
    h.masks = {Channel(in.u32(54)), Channel(in.u32(58)), Channel(in.u32(62))};
    return true;
}

void read_palette(const Reader& in, std::size_t at, std::size_t entry, std::uint32_t used, Header& h) {
    std::size_t count = std::size_t{1} << h.bits;
    if (used > 0 && used < count) count = used;
    for (std::size_t i = 0; i < count && in.has(at + i * entry, entry); ++i) {
        std::size_t p = at + i * entry;
        h.palette.push_back(Colour{in.bytes[p], in.bytes[p + 1], in.bytes[p + 2]});
    }
}

// Bytes of one stored row: bits padded to a multiple of 32. Width and bits
// are checked already, so the product stays far below 2^64.
std::size_t row_bytes(const Header& h) {
    return ((static_cast<std::size_t>(h.width) * static_cast<std::size_t>(h.bits) + 31) / 32) * 4;
}

bool read_header(const Reader& in, Header& h) {
    if (!in.has(0, 18)) return false;
    h.data_offset = in.u32(10);
    std::size_t header_size = in.u32(14);
    std::uint32_t used = 0;
    if (header_size == 12) {
        if (!in.has(14, 12)) return false;
        h.width = in.u16(18);
        h.height = in.u16(20);
        h.bits = static_cast<int>(in.u16(24));
    } else if (header_size == 40 || header_size == 52 || header_size == 56 || header_size == 108 ||
               header_size == 124) {
        if (!in.has(14, header_size)) return false;
        h.width = static_cast<std::int32_t>(in.u32(18));
        h.height = static_cast<std::int32_t>(in.u32(22));
        h.bits = static_cast<int>(in.u16(28));
        h.compression = in.u32(30);
        used = in.u32(46);
    } else {
        return false;
    }
    if (h.height < 0) {
        h.top_down = true;
        h.height = -h.height;
    }
    if (h.width <= 0 || h.height <= 0 || h.data_offset < 14 + header_size || h.data_offset >= in.bytes.size())
        return false;
    switch (h.compression) {
    case kRgb:
        if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32) return false;
        break;
    case kRle8: if (h.bits != 8 || h.top_down) return false; break;
    case kRle4: if (h.bits != 4 || h.top_down) return false; break;
    case kBitfields:
    case kAlphaBitfields: break;
    default: return false;
    }
    if (!read_masks(in, h)) return false;
    if (h.bits <= 8) read_palette(in, 14 + header_size, header_size == 12 ? 3 : 4, used, h);
    // Uncompressed rows must all be there.
    if (h.compression == kRle8 || h.compression == kRle4) return true;
    return (in.bytes.size() - h.data_offset) / row_bytes(h) >= static_cast<std::size_t>(h.height);
}

Colour palette_colour(const Header& h, std::size_t index) {
    return index < h.palette.size() ? h.palette[index] : Colour{};
}

void put(const RowSink& sink, std::uint8_t* row, std::int64_t x, Colour c) {
    put_pixel(row, sink.bits_per_pixel, x, c.b, c.g, c.r);
}

void convert_row(const Header& h, const std::uint8_t* src, const RowSink& sink, std::uint8_t* row) {
    for (std::int64_t x = 0; x < h.width; ++x) {
        switch (h.bits) {
        case 1: put(sink, row, x, palette_colour(h, (src[x >> 3] >> (7 - (x & 7))) & 1)); break;
        case 4: put(sink, row, x, palette_colour(h, (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15)); break;
        case 8: put(sink, row, x, palette_colour(h, src[x])); break;
        case 24: put(sink, row, x, Colour{src[3 * x], src[3 * x + 1], src[3 * x + 2]}); break;
        case 16:
        case 32: {
            std::uint32_t px = h.bits == 16 ? src[2 * x] | (src[2 * x + 1] << 8)
                                            : src[4 * x] | (src[4 * x + 1] << 8) | (src[4 * x + 2] << 16) |
                                                  (std::uint32_t{src[4 * x + 3]} << 24);
            put(sink, row, x, Colour{h.masks[2](px), h.masks[1](px), h.masks[0](px)});
            break;
        }
        }
    }
}

ReadResult read_plain(const Reader& in, const Header& h, const RowSink& sink) {
    std::size_t stride = row_bytes(h);
    for (std::int64_t i = 0; i < h.height; ++i) {
        std::int64_t y = h.top_down ? i : h.height - 1 - i;
        convert_row(h, in.bytes.data() + h.data_offset + static_cast<std::size_t>(i) * stride, sink, sink.row(y));
    }
    return ReadResult::kDecoded;
}

// RLE8 and RLE4: pairs (count, index) paint runs; (0, 0) ends a row, (0, 1)
// the picture, (0, 2, dx, dy) moves, (0, n) copies n literal indices
// (padded to an even number of bytes). Rows run bottom first.
ReadResult read_rle(const Reader& in, const Header& h, const RowSink& sink) {
    bool four = h.compression == kRle4;
    std::size_t at = h.data_offset;
    std::int64_t x = 0, line = 0;  // line counted from the bottom
    auto paint = [&](unsigned index) {
        if (x < h.width && line < h.height) put(sink, sink.row(h.height - 1 - line), x, palette_colour(h, index));
        ++x;
    };
    while (in.has(at, 2) && line < h.height) {
        unsigned count = in.bytes[at], value = in.bytes[at + 1];
        at += 2;
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i) paint(four ? ((i & 1) ? value & 15 : value >> 4) : value);
        } else if (value == 0) {
            x = 0;
            ++line;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (!in.has(at, 2)) return ReadResult::kBad;
            x += in.bytes[at];
            line += in.bytes[at + 1];
            at += 2;
        } else {
            std::size_t n = four ? (value + 1) / 2 : value;
            if (!in.has(at, n)) return ReadResult::kBad;
            for (unsigned i = 0; i < value; ++i) {
                std::uint8_t b = in.bytes[at + (four ? i / 2 : i)];
                paint(four ? ((i & 1) ? b & 15 : b >> 4) : b);
            }
            at += (n + 1) & ~std::size_t{1};
        }
    }
    return ReadResult::kDecoded;
}

}  // namespace

ReadResult read_bmp(std::span<const std::uint8_t> bytes, const PrepareSink& prepare, PictureSize& size) {
    Reader in{bytes};
    Header h;
    if (!read_header(in, h) || h.width > INT32_MAX || h.height > INT32_MAX) return ReadResult::kBad;
    size = PictureSize{static_cast<std::int32_t>(h.width), static_cast<std::int32_t>(h.height)};
    auto sink = prepare(size);
    if (!sink) return ReadResult::kStopped;
    if (h.compression == kRle8 || h.compression == kRle4) return read_rle(in, h, *sink);
    return read_plain(in, h, *sink);
}

}  // namespace tour::imaging::detail
