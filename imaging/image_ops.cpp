#include "imaging/image_ops.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

namespace tour::imaging {

namespace {

// Lane k (0..3) of a pixel word.
inline unsigned lane(std::uint32_t p, int k) { return (p >> (8 * k)) & 0xFF; }

inline std::uint32_t read_or_black(const std::uint32_t* pixels, std::size_t count, std::size_t i) {
    return i < count ? pixels[i] : 0;
}

}  // namespace

PixelImage MirrorForViewer(const PixelImage& source) {
    PixelImage out;
    if (source.empty() || source.bits_per_pixel != 32) return out;
    if (!out.allocate(source.width, source.height, 32, true)) return out;
    const auto w = static_cast<std::size_t>(source.width);
    for (std::int64_t y = 0; y < source.height; ++y) {
        auto* src = reinterpret_cast<const std::uint32_t*>(source.row(y));
        auto* dst = reinterpret_cast<std::uint32_t*>(out.row(y));
        std::reverse_copy(src, src + w, dst);
    }
    return out;
}

void BoxAverage2x2(std::uint32_t* p, std::size_t count, std::size_t width) {
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t s[4] = {p[i], read_or_black(p, count, i + 1), read_or_black(p, count, i + width),
                              read_or_black(p, count, i + width + 1)};
        std::uint32_t out = 0;
        for (int k = 0; k < 4; ++k) {
            unsigned sum = lane(s[0], k) + lane(s[1], k) + lane(s[2], k) + lane(s[3], k);
            out |= (sum / 4) << (8 * k);
        }
        p[i] = out;
    }
}

namespace {

// Pixel i of a blur pass, from the current contents.
inline void blur_one(std::uint32_t* p, std::size_t count, std::size_t width, std::size_t i) {
    std::uint32_t s[8] = {p[i],         p[i - 1],         p[i + 1], p[i - width], p[i - width + 1],
                          p[i + width - 1], p[i + width], read_or_black(p, count, i + width + 1)};
    std::uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        unsigned sum = 0;
        for (std::uint32_t v : s) sum += lane(v, k);
        out |= (sum / 8) << (8 * k);
    }
    p[i] = out;
}

}  // namespace

void blur_pass_reference(std::uint32_t* p, std::size_t count, std::size_t width) {
    if (width == 0 || count / width < 3) return;
    for (std::size_t i = width, end = (count / width - 1) * width; i < end; ++i) blur_one(p, count, width, i);
}

namespace {

// Four pixels as 16-bit lanes: the first two in `lo`, the last two in `hi`.
struct Quad {
    __m128i lo, hi;
};

inline Quad load_quad(const std::uint32_t* p) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return Quad{_mm_unpacklo_epi8(v, _mm_setzero_si128()), _mm_unpackhi_epi8(v, _mm_setzero_si128())};
}

// U[i] = the pixel + the one above + the one below, for four pixels.
inline Quad column_sums(const std::uint32_t* p, std::size_t width) {
    Quad c = load_quad(p), a = load_quad(p - width), b = load_quad(p + width);
    return Quad{_mm_add_epi16(_mm_add_epi16(c.lo, a.lo), b.lo), _mm_add_epi16(_mm_add_epi16(c.hi, a.hi), b.hi)};
}

// The second pixel of a pair moved into the first's place.
inline __m128i second_half(__m128i v) { return _mm_srli_si128(v, 8); }

// Both halves' low pixels side by side: [first of a | first of b].
inline __m128i join(__m128i a, __m128i b) { return _mm_unpacklo_epi64(a, b); }

// [second of a | first of b]
inline __m128i straddle(__m128i a, __m128i b) {
    return _mm_castpd_si128(_mm_shuffle_pd(_mm_castsi128_pd(a), _mm_castsi128_pd(b), 1));
}

// Blurs the pixels [from, to) of the linear sequence, which must lie within
// rows 1 .. height - 2 of a picture at least 8 pixels wide (narrower rows
// would read above-right samples that are not yet final).
//
// For pixel i every sample but its left neighbour is known before the pass
// reaches it:
//   S[i] = U[i] + U[i+1] + below-left,  U = pixel + above + below,
// and out[i] = (out[i-1] + S[i]) / 8. Two steps fold into one:
//   out[i+1] = (out[i-1] + S[i] + 8 S[i+1]) / 64   (a floor of a floor),
// which halves the chain from pixel to pixel; 16-bit lanes hold it all.
void blur_run(std::uint32_t* p, std::size_t count, std::size_t width, std::size_t from, std::size_t to) {
    const __m128i zero = _mm_setzero_si128();
    __m128i previous = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p[from - 1])), zero);
    std::size_t i = from;
    Quad u = column_sums(p + i, width);
    // A group reads U up to pixel i + 7 and the row below it, so it stays
    // inside the run; the run's last pixels take the plain path (the very
    // last pixel's below-right sample lies past the picture).
    for (; i + 8 <= to; i += 4) {
        Quad next = column_sums(p + i + 4, width);
        Quad below_left = load_quad(p + i + width - 1);
        __m128i s01 = _mm_add_epi16(_mm_add_epi16(u.lo, straddle(u.lo, u.hi)), below_left.lo);
        __m128i s23 = _mm_add_epi16(_mm_add_epi16(u.hi, straddle(u.hi, next.lo)), below_left.hi);
        __m128i t01 = _mm_add_epi16(s01, _mm_slli_epi16(second_half(s01), 3));
        __m128i t23 = _mm_add_epi16(s23, _mm_slli_epi16(second_half(s23), 3));
        __m128i o0 = _mm_srli_epi16(_mm_add_epi16(previous, s01), 3);
        __m128i o1 = _mm_srli_epi16(_mm_add_epi16(previous, t01), 6);
        __m128i o2 = _mm_srli_epi16(_mm_add_epi16(o1, s23), 3);
        __m128i o3 = _mm_srli_epi16(_mm_add_epi16(o1, t23), 6);
        previous = o3;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_packus_epi16(join(o0, o1), join(o2, o3)));
        u = next;
    }
    for (; i < to; ++i) blur_one(p, count, width, i);
}

}  // namespace

void BlurPass(std::uint32_t* p, std::size_t count, std::size_t width) { blur_passes(p, count, width, 1); }

// The passes run as a wavefront down the picture: while pass 1 blurs row r,
// pass k blurs row r - 2(k - 1). Each pass then finds every row in the state
// it would have in a pass of its own (above: already this pass; the row
// itself, the next one and the first pixel after that: still the previous
// pass), yet the picture streams through the cache once for all passes.
void blur_passes(std::uint32_t* p, std::size_t count, std::size_t width, int passes) {
    if (passes <= 0) return;
    if (width < 8 || count / width < 3) {
        for (int k = 0; k < passes; ++k) blur_pass_reference(p, count, width);
        return;
    }
    const auto height = static_cast<std::int64_t>(count / width);
    const std::int64_t last_step = (height - 2) + 2 * (passes - 1);
    for (std::int64_t step = 1; step <= last_step; ++step) {
        for (int k = 0; k < passes; ++k) {
            std::int64_t row = step - 2 * k;
            if (row < 1 || row > height - 2) continue;
            auto from = static_cast<std::size_t>(row) * width;
            blur_run(p, count, width, from, from + width);
        }
    }
}

void FadeToMonochrome(const std::uint32_t* source, std::uint32_t* target, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t v = source[i];
        std::uint32_t g = (lane(v, 0) + lane(v, 1) + lane(v, 2) + 255) / 4;
        target[i] = g | (g << 8) | (g << 16);
    }
}

}  // namespace tour::imaging
