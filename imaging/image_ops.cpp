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

void BlurPassReference(std::uint32_t* p, std::size_t count, std::size_t width) {
    if (width == 0 || count / width < 3) return;
    for (std::size_t i = width, end = (count / width - 1) * width; i < end; ++i) blur_one(p, count, width, i);
}

namespace {

inline __m128i load_pair(const std::uint32_t* p) {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), _mm_setzero_si128());
}

// The sum of the seven samples of two neighbouring pixels that are known
// before the pair is blurred (all but the left neighbour), as 16-bit lanes:
// the first pixel in the low half, the second in the high half.
inline __m128i seven_samples(const std::uint32_t* q, std::size_t width) {
    __m128i s = _mm_add_epi16(load_pair(q), load_pair(q + 1));
    s = _mm_add_epi16(s, load_pair(q - width));
    s = _mm_add_epi16(s, load_pair(q - width + 1));
    s = _mm_add_epi16(s, load_pair(q + width - 1));
    s = _mm_add_epi16(s, load_pair(q + width));
    return _mm_add_epi16(s, load_pair(q + width + 1));
}

}  // namespace

// The blurred pixels form one run of the linear sequence (from the second
// row to the end of the last but one). Every sample but the left neighbour
// is known before a pixel is reached, so those sums are taken two pixels at
// a time; the left neighbour then chains the pixels with one add and one
// shift each.
void BlurPass(std::uint32_t* p, std::size_t count, std::size_t width) {
    if (width < 4 || count / width < 3) {  // narrower rows: the above-right pixel is not yet final
        BlurPassReference(p, count, width);
        return;
    }
    const std::size_t end = (count / width - 1) * width;
    const std::size_t last = end - 1;  // its below-right neighbour lies past the picture
    __m128i left = load_pair(p + width - 1);
    std::size_t i = width;
    for (; i + 2 <= last; i += 2) {
        __m128i s = seven_samples(p + i, width);
        __m128i a = _mm_srli_epi16(_mm_add_epi16(left, s), 3);
        __m128i b = _mm_srli_epi16(_mm_add_epi16(a, _mm_srli_si128(s, 8)), 3);
        left = b;
        __m128i both = _mm_packus_epi16(_mm_unpacklo_epi64(a, b), _mm_setzero_si128());
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + i), both);
    }
    for (; i < end; ++i) blur_one(p, count, width, i);
}

void FadeToMonochrome(const std::uint32_t* source, std::uint32_t* target, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t v = source[i];
        std::uint32_t g = (lane(v, 0) + lane(v, 1) + lane(v, 2) + 255) / 4;
        target[i] = g | (g << 8) | (g << 16);
    }
}

}  // namespace tour::imaging
