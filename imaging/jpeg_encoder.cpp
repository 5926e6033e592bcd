// The encoder's pipeline, in order: quantisation tables; colour conversion,
// DCT and quantisation of every block (counting the Huffman symbols as the
// scan will emit them); optimal Huffman tables; the headers; the scan; EOI.
#include "imaging/jpeg_encoder.h"

#include <emmintrin.h>

#include <bit>
#include <cmath>
#include <new>

#include "imaging/block_transform.h"
#include "imaging/huffman_table.h"
#include "imaging/jpeg_bit_writer.h"
#include "imaging/jpeg_tables.h"

namespace tour::imaging {

const char* const kJpegComment = "Velmora\r\nVirtual tour builder, panoramas by its authors";

namespace {

using namespace detail;

// Category of a value: 0 for 0, else the number of bits of |v|.
inline int category(int v) { return v == 0 ? 0 : std::bit_width(static_cast<unsigned>(v < 0 ? -v : v)); }

// The quantised coefficients of every block, 64 a block in zig-zag order,
// blocks in raster order; one plane per component.
struct Planes {
    // Blocks per row and per column; blocks() is their product, the number of 64-entry groups in
    // each plane.
    std::int64_t blocks_wide = 0, blocks_high = 0;
    std::vector<std::int16_t> y, cb, cr;
    std::int64_t blocks() const { return blocks_wide * blocks_high; }
};

// Symbol frequencies gathered during the transform pass; Cb and Cr add to one DC and one AC count
// because they share Huffman tables.
struct Statistics {
    SymbolCounts dc_luma{}, ac_luma{}, dc_chroma{}, ac_chroma{};
};

// Bit k set when zig-zag coefficient k is not zero.
inline std::uint64_t nonzero_mask(const std::int16_t* zz) {
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t mask = 0;
    for (int k = 0; k < 64; k += 16) {
        // Each comparison gives all ones for a zero coefficient; packing the two halves to bytes
        // keeps that sign, so movemask yields one bit per coefficient, set when it is zero.
        __m128i a = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(zz + k)), zero);
        __m128i b = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(zz + k + 8)), zero);
        auto zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(a, b)));
        // Inverting and keeping 16 bits turns that into set-when-nonzero, placed at bits k..k+15.
        mask |= static_cast<std::uint64_t>(~zeros & 0xFFFFu) << k;
    }
    return mask;
}

// Calls symbol(s, value, category) for each AC symbol of a block in scan
// order: a ZRL (0xF0) for every complete run of 16 zeros before a
// coefficient, then (run << 4) | category; an EOB (0x00) when zeros remain.
template <typename Emit>
inline void for_each_ac_symbol(const std::int16_t* zz, Emit&& symbol) {
    // Clearing bit 0 leaves the DC coefficient out; last starts at 0, so the first run counts
    // zeros from position 1.
    std::uint64_t m = nonzero_mask(zz) & ~std::uint64_t{1};
    int last = 0;
    while (m) {
        int pos = std::countr_zero(m);
        m &= m - 1;
        // Example: nonzero coefficients at positions 3 and 40 give run 2, then run 36, which is
        // emitted as two ZRLs and run 4.
        int run = pos - last - 1;
        for (; run >= 16; run -= 16) symbol(0xF0, 0, 0);
        int v = zz[pos];
        int cat = category(v);
        symbol((run << 4) | cat, v, cat);
        last = pos;
    }
    // No EOB when coefficient 63 is nonzero, since nothing is left to end; an all-zero AC part
    // gets a lone EOB.
    if (last != 63) symbol(0x00, 0, 0);
}

// Counts one block's symbols exactly as the scan will emit them.
void count_block(const std::int16_t* zz, int& previous_dc, SymbolCounts& dc, SymbolCounts& ac) {
    // The DC symbol is the category of the difference from the previous block of the same
    // component, which is why previous_dc is carried across calls.
    ++dc[category(zz[0] - previous_dc)];
    previous_dc = zz[0];
    for_each_ac_symbol(zz, [&](int s, int, int) { ++ac[s]; });
}

void transform_all(const SourcePicture& src, const QuantTable& luma, const QuantTable& chroma, Planes& planes,
                   Statistics& stats) {
    // One DC predictor per component, starting at 0 as write_scan's do, so the counted categories
    // match the ones encode_block emits.
    int dc_y = 0, dc_cb = 0, dc_cr = 0;
    BlockCoefficients block;
    std::size_t at = 0;
    for (std::int64_t by = 0; by < planes.blocks_high; ++by) {
        for (std::int64_t bx = 0; bx < planes.blocks_wide; ++bx, at += 64) {
            transform_block_fast(src, static_cast<int>(bx), static_cast<int>(by), luma, chroma, block);
            std::copy(block.y, block.y + 64, planes.y.data() + at);
            std::copy(block.cb, block.cb + 64, planes.cb.data() + at);
            std::copy(block.cr, block.cr + 64, planes.cr.data() + at);
            // Blocks are counted Y, Cb, Cr at each position, the same interleaved order write_scan
            // encodes them in.
            count_block(block.y, dc_y, stats.dc_luma, stats.ac_luma);
            count_block(block.cb, dc_cb, stats.dc_chroma, stats.ac_chroma);
            count_block(block.cr, dc_cr, stats.dc_chroma, stats.ac_chroma);
        }
    }
}

// Expected length of the entropy-coded data in bits: each symbol's code
// length plus the extra bits its value carries.
std::uint64_t estimate_bits(const SymbolCounts& counts, const HuffmanTable& table, bool ac) {
    std::uint64_t bits = 0;
    // DC symbols are categories, so their extra bits equal s; AC symbols keep the category in the
    // low nibble. Example: 5 counts of AC symbol 0x23 with a 4-bit code add 5 * (4 + 3) = 35 bits.
    for (int s = 0; s < 256; ++s) bits += counts[s] * (table.length[s] + static_cast<unsigned>(ac ? s & 15 : s));
    return bits;
}

struct Tables {
    QuantTable luma, chroma;
    HuffmanTable dc_luma, ac_luma, dc_chroma, ac_chroma;
};

// Big-endian, as every JPEG segment field is.
void put_u16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
}

// The length counts its own two bytes and the payload, not the two marker bytes.
void put_marker(std::vector<std::uint8_t>& out, std::uint8_t marker, unsigned length) {
    out.push_back(0xFF);
    out.push_back(marker);
    put_u16(out, length);
}

void write_headers(std::vector<std::uint8_t>& out, const Tables& t, std::int32_t width, std::int32_t height) {
    out.push_back(0xFF);
    out.push_back(0xD8);  // SOI
    put_marker(out, 0xE0, 16);  // APP0: JFIF 1.01, aspect ratio 1:1, no thumbnail
    // 14 payload bytes: the identifier with its zero, the version, density units, X and Y density
    // of 1 and a zero-sized thumbnail.
    for (std::uint8_t b : {'J', 'F', 'I', 'F', '\0', '\1', '\1', '\0', '\0', '\1', '\0', '\1', '\0', '\0'})
        out.push_back(b);
    std::string_view comment = kJpegComment;
    // An empty comment writes no COM segment at all.
    if (!comment.empty()) {
        put_marker(out, 0xFE, static_cast<unsigned>(comment.size() + 2));  // COM
        out.insert(out.end(), comment.begin(), comment.end());
    }
    std::uint8_t id = 0;
    for (const QuantTable* q : {&t.luma, &t.chroma}) {
        // 67 = 2 length bytes + 1 precision and id byte + 64 eight-bit values; the id goes 0 for
        // luma, 1 for chroma.
        put_marker(out, 0xDB, 67);  // DQT, one table a segment
        out.push_back(id++);
        out.insert(out.end(), q->zigzag.begin(), q->zigzag.end());
    }
    put_marker(out, 0xC0, 17);  // SOF0
    // Sample precision 8, then height before width as the frame header orders them; valid() keeps
    // both within 16 bits.
    out.push_back(8);
    put_u16(out, static_cast<unsigned>(height));
    put_u16(out, static_cast<unsigned>(width));
    out.push_back(3);
    // Components 1, 2 and 3, each sampled 1x1 (no subsampling), using quantisation tables 0, 1 and
    // 1.
    for (std::uint8_t b : {1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1}) out.push_back(b);
    // Table class in the high nibble (0 DC, 1 AC), table id in the low nibble.
    const std::pair<std::uint8_t, const HuffmanTable*> dht[] = {
        {0x00, &t.dc_luma}, {0x10, &t.ac_luma}, {0x01, &t.dc_chroma}, {0x11, &t.ac_chroma}};
    for (const auto& [cls, h] : dht) {  // DHT, one table a segment
        // Length: 2 for itself, 1 class byte, 16 code-length counts, then one byte per symbol.
        put_marker(out, 0xC4, static_cast<unsigned>(3 + 16 + h->huffval.size()));
        out.push_back(cls);
        out.insert(out.end(), h->bits.begin(), h->bits.end());
        out.insert(out.end(), h->huffval.begin(), h->huffval.end());
    }
    put_marker(out, 0xDA, 12);  // SOS
    out.push_back(3);
    // Component selectors with DC/AC table ids (luma 0/0, chroma 1/1), then spectral range 0..63
    // and no successive approximation, as a baseline scan requires.
    for (std::uint8_t b : {1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0}) out.push_back(b);
}

// A symbol's code followed by `cat` low bits of the value (negative values
// as value - 1), in one write.
inline void put_symbol(BitWriter& w, const HuffmanTable& t, int symbol, int value, int cat) {
    // Example: value -3 has category 2; -4 masked to 2 bits gives 00, the ones' complement of 3.
    std::uint32_t extra = static_cast<std::uint32_t>(value < 0 ? value - 1 : value) & ((1u << cat) - 1);
    w.put((std::uint32_t{t.code[symbol]} << cat) | extra, t.length[symbol] + cat);
}

void encode_block(BitWriter& w, const std::int16_t* zz, int& previous_dc, const HuffmanTable& dc,
                  const HuffmanTable& ac) {
    // The predictor is updated before the AC symbols, mirroring count_block, so the tables built
    // from the counts hold every symbol emitted here.
    int diff = zz[0] - previous_dc;
    previous_dc = zz[0];
    int cat = category(diff);
    put_symbol(w, dc, cat, diff, cat);
    for_each_ac_symbol(zz, [&](int s, int v, int c) { put_symbol(w, ac, s, v, c); });
}

void write_scan(std::vector<std::uint8_t>& out, const Planes& planes, const Tables& t) {
    BitWriter w(out);
    int dc_y = 0, dc_cb = 0, dc_cr = 0;
    // Blocks are visited in the raster order transform_all stored them, one MCU of Y, Cb and Cr
    // each.
    for (std::size_t at = 0, n = static_cast<std::size_t>(planes.blocks()) * 64; at < n; at += 64) {
        encode_block(w, planes.y.data() + at, dc_y, t.dc_luma, t.ac_luma);
        encode_block(w, planes.cb.data() + at, dc_cb, t.dc_chroma, t.ac_chroma);
        encode_block(w, planes.cr.data() + at, dc_cr, t.dc_chroma, t.ac_chroma);
    }
    // finish pads the last byte and moves the buffered bytes into out; without it the tail of the
    // scan would be lost.
    w.finish();
}

bool valid(const EncoderSource& s) {
    // The 65535 bound matches the 16-bit width and height fields of SOF0.
    return s.top && s.width >= 1 && s.width <= 65535 && s.height >= 1 && s.height <= 65535 &&
           (s.bits_per_pixel == 24 || s.bits_per_pixel == 32);
}

}  // namespace

EncoderSource bottom_up_source(const void* pixels, std::int32_t width, std::int32_t height, int bits_per_pixel) {
    // Fields are filled before the check; an unusable source keeps top null, which valid()
    // rejects.
    if (bits_per_pixel == 0) bits_per_pixel = 32;
    EncoderSource s;
    s.width = width;
    s.height = height;
    s.bits_per_pixel = bits_per_pixel;
    if (!pixels || width <= 0 || height <= 0 || (bits_per_pixel != 24 && bits_per_pixel != 32)) return s;
    auto stride = static_cast<std::ptrdiff_t>(row_stride(width, bits_per_pixel));
    // The picture's top row is the last one in memory. Example: height 3 and stride 12 give top =
    // pixels + 24 and step -12.
    s.top = static_cast<const std::uint8_t*>(pixels) + (height - 1) * stride;
    s.step = -stride;
    return s;
}

EncoderSource source_of(const PixelImage& image) {
    EncoderSource s;
    s.width = image.width;
    s.height = image.height;
    s.bits_per_pixel = image.bits_per_pixel;
    // An empty image leaves top null, so encoding it fails in valid().
    if (image.empty()) return s;
    s.top = image.row(0);
    s.step = image.bottom_up ? -static_cast<std::ptrdiff_t>(image.stride) : static_cast<std::ptrdiff_t>(image.stride);
    return s;
}

bool encode_jpeg(const EncoderSource& source, int quality, std::vector<std::uint8_t>& out) {
    if (!valid(source)) return false;
    // Kept so that a failure can trim out back to what the caller had.
    const std::size_t old_size = out.size();
    try {
        // Bytes per pixel is 3 or 4, because valid() admitted only 24 or 32 bits.
        SourcePicture src{source.top, source.step, source.bits_per_pixel / 8, source.width, source.height};
        Tables t;
        t.luma = make_quant_table(kLuminanceBase, quality);
        t.chroma = make_quant_table(kChrominanceBase, quality);

        Planes planes;
        // Rounded up: a width of 17 needs 3 block columns, the last only partly covered by the
        // picture.
        planes.blocks_wide = (source.width + 7) / 8;
        planes.blocks_high = (source.height + 7) / 8;
        auto n = static_cast<std::size_t>(planes.blocks()) * 64;
        planes.y.resize(n);
        planes.cb.resize(n);
        planes.cr.resize(n);
        Statistics stats;
        // The statistics are filled during the transform, so the Huffman tables exist before any
        // byte is written.
        transform_all(src, t.luma, t.chroma, planes, stats);

        t.dc_luma = build_huffman_table(stats.dc_luma);
        t.ac_luma = build_huffman_table(stats.ac_luma);
        t.dc_chroma = build_huffman_table(stats.dc_chroma);
        t.ac_chroma = build_huffman_table(stats.ac_chroma);

        std::uint64_t bits = estimate_bits(stats.dc_luma, t.dc_luma, false) +
                             estimate_bits(stats.ac_luma, t.ac_luma, true) +
                             estimate_bits(stats.dc_chroma, t.dc_chroma, false) +
                             estimate_bits(stats.ac_chroma, t.ac_chroma, true);
        // Estimated scan bytes, with about 30% and fixed slack added on top for byte stuffing and
        // headers. Example: 100000 bits give 12500 bytes and a reserve of 16250 + 1000 + 1024
        // more.
        auto estimate = static_cast<float>((bits + 7) / 8);
        out.reserve(old_size + static_cast<std::size_t>(std::nearbyint(estimate * 1.3f + 1000.0f)) + 1024);

        write_headers(out, t, source.width, source.height);
        write_scan(out, planes, t);
        out.push_back(0xFF);
        out.push_back(0xD9);  // EOI
        return true;
    } catch (const std::bad_alloc&) {
        // Bytes already appended are dropped, so out ends exactly as it was.
        out.resize(old_size);
        return false;
    } catch (const std::length_error&) {
        out.resize(old_size);
        return false;
    }
}

ImageWrite write_jpeg_file(const std::filesystem::path& path, const EncoderSource& source, int quality) {
    std::vector<std::uint8_t> bytes;
    if (!encode_jpeg(source, quality, bytes))
        return {ImageWrite::Outcome::kCannotEncode, valid(source) ? "not enough memory to encode the picture"
                                                                  : "cannot encode a picture of this size or depth"};
    // The file is touched only after encoding succeeded.
    return write_picture_bytes(path, bytes);
}

int JPEGMAIN(const char* path, const void* pixels, std::int32_t width, std::int32_t height,
             std::int32_t bitsPerPixel, std::int32_t quality) {
    // A null path fails before any pixel is looked at.
    if (!path) return -1;
    EncoderSource source = bottom_up_source(pixels, width, height, bitsPerPixel);
    // Any ImageWrite outcome other than kWritten becomes -1.
    return write_jpeg_file(path, source, quality).ok() ? 0 : -1;
}

}  // namespace tour::imaging
