// The plain block transform: the reference that the fast one must match bit
// for bit.
#include <cmath>

#include "imaging/block_transform.h"

namespace tour::imaging::detail {

namespace {

// One pass of the AAN DCT (Arai, Agui, Nakajima) over 8 values at stride s.
void dct_1d(float* d, int s) {
    // The first stage pairs mirrored inputs (0,7), (1,6), (2,5), (3,4): the sums feed the even
    // outputs and the differences feed the odd outputs.
    float tmp0 = d[0 * s] + d[7 * s];
    float tmp7 = d[0 * s] - d[7 * s];
    float tmp1 = d[1 * s] + d[6 * s];
    float tmp6 = d[1 * s] - d[6 * s];
    float tmp2 = d[2 * s] + d[5 * s];
    float tmp5 = d[2 * s] - d[5 * s];
    float tmp3 = d[3 * s] + d[4 * s];
    float tmp4 = d[3 * s] - d[4 * s];

    // Even part.
    float tmp10 = tmp0 + tmp3;
    float tmp13 = tmp0 - tmp3;
    float tmp11 = tmp1 + tmp2;
    float tmp12 = tmp1 - tmp2;
    // Results go back in place at the same stride, so one buffer serves both passes.
    d[0 * s] = tmp10 + tmp11;
    d[4 * s] = tmp10 - tmp11;
    float z1 = (tmp12 + tmp13) * 0.707106781186548f;
    d[2 * s] = tmp13 + z1;
    d[6 * s] = tmp13 - z1;

    // Odd part.
    tmp10 = tmp4 + tmp5;
    tmp11 = tmp5 + tmp6;
    tmp12 = tmp6 + tmp7;
    // z5 is computed once and added into both z2 and z4. The SSE2 version repeats this exact order
    // of single-precision operations, so any change here must be made there too or the two stop
    // matching bit for bit.
    float z5 = (tmp10 - tmp12) * 0.382683432365091f;
    float z2 = 0.541196100146196f * tmp10 + z5;
    float z4 = 1.30656296487638f * tmp12 + z5;
    float z3 = tmp11 * 0.707106781186548f;
    float z11 = tmp7 + z3;
    float z13 = tmp7 - z3;
    d[5 * s] = z13 + z2;
    d[3 * s] = z13 - z2;
    d[1 * s] = z11 + z4;
    d[7 * s] = z11 - z4;
}

void quantise(const float dct[64], const QuantTable& table, std::int16_t out[64]) {
    for (int z = 0; z < 64; ++z) {
        int n = kZigzagToNatural[z];
        // The coefficient is multiplied by table.divisor[n], not divided by it, just as the fast
        // version multiplies by divisor_transposed.
        float q = dct[n] * table.divisor[n];
        // nearbyint follows the current rounding mode, which by default is nearest with halves to
        // even, the same as _mm_cvtps_epi32. For example, 2.5 gives 2 and 3.5 gives 4.
        out[z] = static_cast<std::int16_t>(std::nearbyint(q));  // halves to even
    }
}

}  // namespace

void forward_dct_reference(float block[64]) {
    // Columns come first (stride 8 walks down a column), then rows; the fast version keeps this
    // order.
    for (int c = 0; c < 8; ++c) dct_1d(block + c, 8);
    for (int r = 0; r < 8; ++r) dct_1d(block + 8 * r, 1);
}

void transform_block_reference(const SourcePicture& src, int bx, int by, const QuantTable& luma,
                               const QuantTable& chroma, BlockCoefficients& out) {
    float y[64], cb[64], cr[64];
    for (int r = 0; r < 8; ++r) {
        // 64-bit, so by * 8 cannot overflow int.
        std::int64_t py = std::int64_t{by} * 8 + r;
        for (int c = 0; c < 8; ++c) {
            std::int64_t px = std::int64_t{bx} * 8 + c;
            float R = 0, G = 0, B = 0;
            // Pixels past the right or bottom edge stay 0 (black), which gives y = -128 and cb =
            // cr = 0.
            if (px < src.width && py < src.height) {
                const std::uint8_t* p = src.top + py * src.step + px * src.bytes_per_pixel;
                B = p[0];
                G = p[1];
                R = p[2];
            }
            // Evaluated left to right in float. For white (255, 255, 255), y comes out near 255 -
            // 128 = 127.
            y[8 * r + c] = 0.299f * R + 0.587f * G + 0.114f * B - 128.0f;
            cb[8 * r + c] = -0.16874f * R - 0.33126f * G + 0.5f * B;
            cr[8 * r + c] = 0.5f * R - 0.41869f * G - 0.08131f * B;
        }
    }
    forward_dct_reference(y);
    forward_dct_reference(cb);
    forward_dct_reference(cr);
    // Y uses the luma table; Cb and Cr share the chroma table.
    quantise(y, luma, out.y);
    quantise(cb, chroma, out.cb);
    quantise(cr, chroma, out.cr);
}

}  // namespace tour::imaging::detail
