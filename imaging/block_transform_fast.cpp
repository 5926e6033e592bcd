// The block transform with SSE2: four columns or four rows at a time, the
// same single-precision operations in the same order as the reference, so
// the coefficients are bit for bit the same.
#include <emmintrin.h>
#include <xmmintrin.h>

#include <array>

#include "imaging/block_transform.h"

namespace tour::imaging::detail {

namespace {

// An 8x8 block of floats as 8 rows of two halves (columns 0-3 and 4-7).
struct Rows {
    __m128 v[8][2];
};

// One AAN pass over the 8 rows, for each column of both halves: the
// reference's dct_1d run down four columns at once.
void dct_columns(Rows& b) {
    const __m128 c707 = _mm_set1_ps(0.707106781186548f);
    const __m128 c382 = _mm_set1_ps(0.382683432365091f);
    const __m128 c541 = _mm_set1_ps(0.541196100146196f);
    const __m128 c1306 = _mm_set1_ps(1.30656296487638f);
    for (int h = 0; h < 2; ++h) {
        __m128* d[8];
        for (int k = 0; k < 8; ++k) d[k] = &b.v[k][h];
        __m128 tmp0 = _mm_add_ps(*d[0], *d[7]);
        __m128 tmp7 = _mm_sub_ps(*d[0], *d[7]);
        __m128 tmp1 = _mm_add_ps(*d[1], *d[6]);
        __m128 tmp6 = _mm_sub_ps(*d[1], *d[6]);
        __m128 tmp2 = _mm_add_ps(*d[2], *d[5]);
        __m128 tmp5 = _mm_sub_ps(*d[2], *d[5]);
        __m128 tmp3 = _mm_add_ps(*d[3], *d[4]);
        __m128 tmp4 = _mm_sub_ps(*d[3], *d[4]);

        __m128 tmp10 = _mm_add_ps(tmp0, tmp3);
        __m128 tmp13 = _mm_sub_ps(tmp0, tmp3);
        __m128 tmp11 = _mm_add_ps(tmp1, tmp2);
        __m128 tmp12 = _mm_sub_ps(tmp1, tmp2);
        *d[0] = _mm_add_ps(tmp10, tmp11);
        *d[4] = _mm_sub_ps(tmp10, tmp11);
        __m128 z1 = _mm_mul_ps(_mm_add_ps(tmp12, tmp13), c707);
        *d[2] = _mm_add_ps(tmp13, z1);
        *d[6] = _mm_sub_ps(tmp13, z1);

        tmp10 = _mm_add_ps(tmp4, tmp5);
        tmp11 = _mm_add_ps(tmp5, tmp6);
        tmp12 = _mm_add_ps(tmp6, tmp7);
        __m128 z5 = _mm_mul_ps(_mm_sub_ps(tmp10, tmp12), c382);
        __m128 z2 = _mm_add_ps(_mm_mul_ps(c541, tmp10), z5);
        __m128 z4 = _mm_add_ps(_mm_mul_ps(c1306, tmp12), z5);
        __m128 z3 = _mm_mul_ps(tmp11, c707);
        __m128 z11 = _mm_add_ps(tmp7, z3);
        __m128 z13 = _mm_sub_ps(tmp7, z3);
        *d[5] = _mm_add_ps(z13, z2);
        *d[3] = _mm_sub_ps(z13, z2);
        *d[1] = _mm_add_ps(z11, z4);
        *d[7] = _mm_sub_ps(z11, z4);
    }
}

void transpose(Rows& b) {
    for (int bi = 0; bi < 2; ++bi) {
        for (int bj = 0; bj < 2; ++bj) {
            __m128 r0 = b.v[4 * bi + 0][bj], r1 = b.v[4 * bi + 1][bj], r2 = b.v[4 * bi + 2][bj],
                   r3 = b.v[4 * bi + 3][bj];
            _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
            if (bi == bj) {
                b.v[4 * bi + 0][bj] = r0, b.v[4 * bi + 1][bj] = r1, b.v[4 * bi + 2][bj] = r2, b.v[4 * bi + 3][bj] = r3;
            } else if (bi < bj) {
                // Swap with the mirrored quarter, transposing that one too.
                __m128 s0 = b.v[4 * bj + 0][bi], s1 = b.v[4 * bj + 1][bi], s2 = b.v[4 * bj + 2][bi],
                       s3 = b.v[4 * bj + 3][bi];
                _MM_TRANSPOSE4_PS(s0, s1, s2, s3);
                b.v[4 * bi + 0][bj] = s0, b.v[4 * bi + 1][bj] = s1, b.v[4 * bi + 2][bj] = s2, b.v[4 * bi + 3][bj] = s3;
                b.v[4 * bj + 0][bi] = r0, b.v[4 * bj + 1][bi] = r1, b.v[4 * bj + 2][bi] = r2, b.v[4 * bj + 3][bi] = r3;
            }
        }
    }
}

// DCT of the block; the result comes out transposed: t.v[c] holds column c,
// i.e. the coefficients (0..7, c).
void forward_dct(Rows& b) {
    dct_columns(b);
    transpose(b);
    dct_columns(b);
}

// Zig-zag index z -> position of its coefficient in the transposed layout.
constexpr std::array<std::uint8_t, 64> kZigzagToTransposed = [] {
    constexpr std::uint8_t natural[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                          12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                          35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                          58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
    std::array<std::uint8_t, 64> t{};
    for (int z = 0; z < 64; ++z) t[z] = static_cast<std::uint8_t>((natural[z] % 8) * 8 + natural[z] / 8);
    return t;
}();

void quantise(const Rows& t, const float* divisor_t, std::int16_t* out) {
    alignas(16) std::int16_t q[64];
    for (int k = 0; k < 8; ++k) {
        // Rounding to nearest with halves to even: the default rounding mode.
        __m128i a = _mm_cvtps_epi32(_mm_mul_ps(t.v[k][0], _mm_loadu_ps(divisor_t + 8 * k)));
        __m128i b = _mm_cvtps_epi32(_mm_mul_ps(t.v[k][1], _mm_loadu_ps(divisor_t + 8 * k + 4)));
        _mm_store_si128(reinterpret_cast<__m128i*>(q + 8 * k), _mm_packs_epi32(a, b));
    }
    for (int z = 0; z < 64; ++z) out[z] = q[kZigzagToTransposed[z]];
}

// Loads the blue, green and red bytes of the block as floats; pixels outside
// the picture are black.
void load_block(const SourcePicture& src, int bx, int by, Rows& r, Rows& g, Rows& b) {
    const std::int64_t x0 = std::int64_t{bx} * 8, y0 = std::int64_t{by} * 8;
    const bool inside = x0 + 8 <= src.width && y0 + 8 <= src.height;
    if (inside && src.bytes_per_pixel == 4) {
        const __m128i mask = _mm_set1_epi32(0xFF);
        for (int k = 0; k < 8; ++k) {
            const std::uint8_t* p = src.top + (y0 + k) * src.step + x0 * 4;
            for (int h = 0; h < 2; ++h) {
                __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * h));
                b.v[k][h] = _mm_cvtepi32_ps(_mm_and_si128(v, mask));
                g.v[k][h] = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(v, 8), mask));
                r.v[k][h] = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(v, 16), mask));
            }
        }
        return;
    }
    alignas(16) float fr[64], fg[64], fb[64];
    for (int k = 0; k < 8; ++k) {
        for (int c = 0; c < 8; ++c) {
            float R = 0, G = 0, B = 0;
            if (x0 + c < src.width && y0 + k < src.height) {
                const std::uint8_t* p = src.top + (y0 + k) * src.step + (x0 + c) * src.bytes_per_pixel;
                B = p[0], G = p[1], R = p[2];
            }
            fr[8 * k + c] = R, fg[8 * k + c] = G, fb[8 * k + c] = B;
        }
    }
    for (int k = 0; k < 8; ++k) {
        for (int h = 0; h < 2; ++h) {
            r.v[k][h] = _mm_load_ps(fr + 8 * k + 4 * h);
            g.v[k][h] = _mm_load_ps(fg + 8 * k + 4 * h);
            b.v[k][h] = _mm_load_ps(fb + 8 * k + 4 * h);
        }
    }
}

}  // namespace

void transform_block_fast(const SourcePicture& src, int bx, int by, const QuantTable& luma,
                          const QuantTable& chroma, BlockCoefficients& out) {
    Rows r, g, b, y, cb, cr;
    load_block(src, bx, by, r, g, b);
    auto k = [](float v) { return _mm_set1_ps(v); };
    for (int row = 0; row < 8; ++row) {
        for (int h = 0; h < 2; ++h) {
            __m128 R = r.v[row][h], G = g.v[row][h], B = b.v[row][h];
            // Left to right as written: ((a·R + b·G) + c·B) - 128.
            y.v[row][h] = _mm_sub_ps(
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(k(0.299f), R), _mm_mul_ps(k(0.587f), G)), _mm_mul_ps(k(0.114f), B)),
                k(128.0f));
            cb.v[row][h] = _mm_add_ps(_mm_sub_ps(_mm_mul_ps(k(-0.16874f), R), _mm_mul_ps(k(0.33126f), G)),
                                      _mm_mul_ps(k(0.5f), B));
            cr.v[row][h] = _mm_sub_ps(_mm_sub_ps(_mm_mul_ps(k(0.5f), R), _mm_mul_ps(k(0.41869f), G)),
                                      _mm_mul_ps(k(0.08131f), B));
        }
    }
    forward_dct(y);
    forward_dct(cb);
    forward_dct(cr);
    quantise(y, luma.divisor_transposed.data(), out.y);
    quantise(cb, chroma.divisor_transposed.data(), out.cb);
    quantise(cr, chroma.divisor_transposed.data(), out.cr);
}

}  // namespace tour::imaging::detail
