// AVX2 paths of the Draft and Smooth renderers: eight view pixels at a
// time, giving exactly the pixels of the plain paths. The table index
// quotients floor(4096 n / b) come from a float estimate that is corrected
// with the exact 32-bit remainder, so no lane ever differs from the
// integer division. Compiled with -mavx2; called only after a run-time
// check of the processor.
#include <immintrin.h>

#include <vector>

#include "player/render/draft_renderer.h"
#include "player/render/pixel_mapping.h"
#include "player/render/smooth_renderer.h"

namespace tour::player {

namespace {

inline __m256i splat(std::int32_t v) { return _mm256_set1_epi32(v); }

// floor(4096 n / b) for 0 <= n <= b < 2^28, and 0 where b is 0 (n is then
// 0 too, so dividing by 1 instead gives it). The float estimate is off by
// at most one; the remainder 4096 n - q b, exact modulo 2^32 and smaller
// than 2b in size, tells which way.
inline __m256i quotient4096(__m256i n, __m256i b) {
    b = _mm256_max_epi32(b, splat(1));
    const __m256 estimate = _mm256_mul_ps(
        _mm256_div_ps(_mm256_cvtepi32_ps(n), _mm256_cvtepi32_ps(b)), _mm256_set1_ps(4096.0f));
    const __m256i q = _mm256_cvttps_epi32(estimate);
    const __m256i rest = _mm256_sub_epi32(_mm256_slli_epi32(n, 12), _mm256_mullo_epi32(q, b));
    const __m256i under = _mm256_cmpgt_epi32(_mm256_setzero_si256(), rest);
    const __m256i over = _mm256_cmpgt_epi32(rest, _mm256_sub_epi32(b, splat(1)));
    return _mm256_sub_epi32(_mm256_add_epi32(q, under), over);
}

// u(p, q) with the p > q variant.
inline __m256i angle_index8(__m256i p, __m256i q) {
    const __m256i lo = quotient4096(_mm256_min_epi32(p, q), _mm256_add_epi32(p, q));
    const __m256i flip = _mm256_cmpgt_epi32(p, q);
    return _mm256_blendv_epi8(lo, _mm256_sub_epi32(splat(4096), lo), flip);
}

inline __m256i gather(const std::int32_t* table, __m256i index) {
    return _mm256_i32gather_epi32(table, index, 4);
}

// Horizontal distance from |x| and |z| through the hypot table:
// (hypot[i] * hi) >> 12, split so that every product fits 32 bits. Both
// factors of each product are below 2^15 (hypot entries up to 5793, hi
// below 2^26), so the 16-bit multiply-add gives them exactly.
inline __m256i distance8(const AngleTables& t, __m256i ax, __m256i az) {
    const __m256i lo = _mm256_min_epi32(ax, az), hi = _mm256_max_epi32(ax, az);
    const __m256i h = gather(t.hypot.data(), quotient4096(lo, hi));
    const __m256i whole = _mm256_madd_epi16(h, _mm256_srli_epi32(hi, 12));
    const __m256i part = _mm256_madd_epi16(h, _mm256_and_si256(hi, splat(4095)));
    return _mm256_add_epi32(whole, _mm256_srli_epi32(part, 12));
}

struct RowRays {
    __m256i x, z, stepX, stepZ;
};

RowRays row_rays(const FixedMatrix& m, const Ray& start) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    return {_mm256_add_epi32(splat(start.x), _mm256_mullo_epi32(lane, splat(m.m00))),
            _mm256_add_epi32(splat(start.z), _mm256_mullo_epi32(lane, splat(m.m20))),
            splat(8 * m.m00), splat(8 * m.m20)};
}

// Draft column of eight rays, from the four side-by-side column tables.
inline __m256i draft_columns8(const AngleTables& t, __m256i x, __m256i z, __m256i ax, __m256i az) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i xPos = _mm256_cmpgt_epi32(x, zero), xNeg = _mm256_cmpgt_epi32(zero, x);
    const __m256i zNeg = _mm256_cmpgt_epi32(zero, z), zZero = _mm256_cmpeq_epi32(z, zero);
    const __m256i front = _mm256_andnot_si256(xPos, splat(kTableSize));
    const __m256i back = _mm256_blendv_epi8(splat(3 * kTableSize), splat(2 * kTableSize), xNeg);
    const __m256i offset = _mm256_blendv_epi8(front, back, zNeg);
    const __m256i col = gather(t.columns.data(), _mm256_add_epi32(offset, angle_index8(ax, az)));
    const std::int32_t quarter = t.width >> 2;
    const __m256i side = _mm256_blendv_epi8(splat(quarter), splat(3 * quarter), xPos);
    return _mm256_blendv_epi8(col, side, zZero);
}

}  // namespace

// The renderers first compute where the pixels of a row come from and ask
// the memory for those lines, and fetch them later (Draft: a row later).
// The panorama is far larger than the caches, and this way many of its
// lines are on their way at once instead of one after another.
inline void prefetch_lanes(const int* src, __m256i index) {
    _mm_prefetch(reinterpret_cast<const char*>(src + _mm256_extract_epi32(index, 0)), _MM_HINT_T0);
    _mm_prefetch(reinterpret_cast<const char*>(src + _mm256_extract_epi32(index, 7)), _MM_HINT_T0);
}

namespace {

// The pixels of the first `count` entries of a row whose entries hold
// source indices.
void fetch_pixels(const int* src, std::uint32_t* out, std::int32_t count) {
    for (std::int32_t i = 0; i < count; i += 8) {
        auto* dst = reinterpret_cast<__m256i*>(out + i);
        _mm256_storeu_si256(dst, _mm256_and_si256(gather(src, _mm256_loadu_si256(dst)), splat(kColourBytes)));
    }
}

}  // namespace

void draft_rows_avx2(const RenderJob& job, std::int32_t begin, std::int32_t end) {
    const AngleTables& t = *job.tables;
    const FixedMatrix& m = job.matrix;
    const auto* src = reinterpret_cast<const int*>(job.source->pixels.data());
    ViewBuffer& view = *job.view;
    const std::int32_t width = view.width, whole = width & ~7;
    // The horizontal distance of every ray of a row.
    thread_local std::vector<std::int32_t> distances;
    distances.resize(static_cast<std::size_t>(whole));
    for (std::int32_t j = begin; j < end; ++j) {
        const Ray start = row_start(m, view.width, view.height, j);
        const std::int32_t* rows = start.y >= 0 ? t.rowUp.data() : t.rowDown.data();
        const __m256i ay = splat(start.y < 0 ? -start.y : start.y);
        RowRays r = row_rays(m, start);
        std::uint32_t* out = view.row(j);
        // Pass 1: the column and the horizontal distance of every pixel,
        // the column kept in the row itself. Short dependency chains per
        // pass let the processor overlap many iterations.
        for (std::int32_t i = 0; i < whole; i += 8) {
            const __m256i ax = _mm256_abs_epi32(r.x), az = _mm256_abs_epi32(r.z);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), draft_columns8(t, r.x, r.z, ax, az));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(distances.data() + i), distance8(t, ax, az));
            r.x = _mm256_add_epi32(r.x, r.stepX);
            r.z = _mm256_add_epi32(r.z, r.stepZ);
        }
        // Pass 2: the source index of every pixel, whose line is asked of
        // the memory now and fetched one row later.
        for (std::int32_t i = 0; i < whole; i += 8) {
            auto* dst = reinterpret_cast<__m256i*>(out + i);
            const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(distances.data() + i));
            const __m256i row = gather(rows, quotient4096(ay, _mm256_add_epi32(ay, d)));
            const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(row, splat(t.width)), _mm256_loadu_si256(dst));
            prefetch_lanes(src, index);
            _mm256_storeu_si256(dst, index);
        }
        std::int32_t x = start.x + whole * m.m00, z = start.z + whole * m.m20;
        for (std::int32_t i = whole; i < width; ++i, x += m.m00, z += m.m20)
            out[i] = job.source->pixels[static_cast<std::size_t>(draft_source_index(t, x, start.y, z))] & kColourBytes;
        // Pass 3: the pixels of the previous row.
        if (j > begin) fetch_pixels(src, view.row(j - 1), whole);
    }
    if (end > begin) fetch_pixels(src, view.row(end - 1), whole);
}

namespace {

// fine(z, x) for eight rays: the longitude in 1/256 pixel.
inline __m256i longitude8(const AngleTables& t, __m256i x, __m256i z, __m256i ax, __m256i az) {
    const __m256i zero = _mm256_setzero_si256();
    const std::int32_t w = t.width;
    const __m256i xPos = _mm256_cmpgt_epi32(x, zero), xZero = _mm256_cmpeq_epi32(x, zero);
    const __m256i zNeg = _mm256_cmpgt_epi32(zero, z), zZero = _mm256_cmpeq_epi32(z, zero);
    const __m256i f = gather(t.fine.data(), angle_index8(ax, az));
    const __m256i base = _mm256_blendv_epi8(f, _mm256_sub_epi32(splat(128 * w), f), zNeg);
    const __m256i positive = _mm256_or_si256(xPos, _mm256_and_si256(xZero, zNeg));
    const __m256i g = _mm256_blendv_epi8(_mm256_sub_epi32(zero, base), base, positive);
    const __m256i side = _mm256_blendv_epi8(splat(-64 * w), splat(64 * w), xPos);
    return _mm256_blendv_epi8(g, side, zZero);
}

// fine(d, y) for eight rays of one row (y is the same for all of them).
inline __m256i latitude8(const AngleTables& t, __m256i d, std::int32_t y) {
    const std::int32_t w = t.width;
    const __m256i ay = splat(y < 0 ? -y : y);
    const __m256i f = gather(t.fine.data(), angle_index8(ay, d));
    const __m256i signed_f = y > 0 ? f : _mm256_sub_epi32(_mm256_setzero_si256(), f);
    const __m256i pole = splat(y > 0 ? 64 * w : -64 * w);
    return _mm256_blendv_epi8(signed_f, pole, _mm256_cmpeq_epi32(d, _mm256_setzero_si256()));
}

// The four byte channels of eight pixels blended with their weights.
inline __m256i bilinear8(__m256i p00, __m256i p01, __m256i p10, __m256i p11, __m256i fx,
                         __m256i fy) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i w255 = _mm256_set1_epi16(255);
    const __m256i fx2 = _mm256_or_si256(fx, _mm256_slli_epi32(fx, 16));
    const __m256i wy = _mm256_or_si256(fy, _mm256_slli_epi32(_mm256_sub_epi32(splat(255), fy), 16));
    __m256i halves[2];
    for (int half = 0; half < 2; ++half) {
        auto widen = [&](__m256i p) {
            return half == 0 ? _mm256_unpacklo_epi8(p, zero) : _mm256_unpackhi_epi8(p, zero);
        };
        const __m256i wx = half == 0 ? _mm256_unpacklo_epi32(fx2, fx2) : _mm256_unpackhi_epi32(fx2, fx2);
        const __m256i wxr = _mm256_sub_epi16(w255, wx);
        const __m256i top = _mm256_add_epi16(_mm256_mullo_epi16(wx, widen(p01)),
                                             _mm256_mullo_epi16(wxr, widen(p00)));
        const __m256i bottom = _mm256_add_epi16(_mm256_mullo_epi16(wx, widen(p11)),
                                                _mm256_mullo_epi16(wxr, widen(p10)));
        const __m256i b4 = _mm256_srli_epi16(bottom, 4), t4 = _mm256_srli_epi16(top, 4);
        // Pixels (0, 4) and (1, 5) in the low half, (2, 6) and (3, 7) in the high half.
        const __m256i wFirst = half == 0 ? _mm256_shuffle_epi32(wy, 0x00) : _mm256_shuffle_epi32(wy, 0xAA);
        const __m256i wSecond = half == 0 ? _mm256_shuffle_epi32(wy, 0x55) : _mm256_shuffle_epi32(wy, 0xFF);
        const __m256i first = _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(b4, t4), wFirst), 12);
        const __m256i second = _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(b4, t4), wSecond), 12);
        halves[half] = _mm256_packus_epi32(first, second);
    }
    return _mm256_and_si256(_mm256_packus_epi16(halves[0], halves[1]), splat(0x00FFFFFF));
}

}  // namespace

void smooth_rows_avx2(const RenderJob& job, std::int32_t begin, std::int32_t end) {
    const AngleTables& t = *job.tables;
    const FixedMatrix& m = job.matrix;
    const std::int32_t w = job.source->width, h = job.source->height;
    const auto* src = reinterpret_cast<const int*>(job.source->pixels.data());
    ViewBuffer& view = *job.view;
    const std::int32_t width = view.width, whole = width & ~7;
    const __m256i zero = _mm256_setzero_si256();
    // Per pixel of a row: the two upper neighbours and the weights, with
    // bit 16 set where the position lies outside the picture.
    thread_local std::vector<std::int32_t> left, right, weights;
    left.resize(static_cast<std::size_t>(whole));
    right.resize(static_cast<std::size_t>(whole));
    weights.resize(static_cast<std::size_t>(whole));
    for (std::int32_t j = begin; j < end; ++j) {
        const Ray start = row_start(m, view.width, view.height, j);
        RowRays r = row_rays(m, start);
        for (std::int32_t i = 0; i < whole; i += 8) {
            const __m256i ax = _mm256_abs_epi32(r.x), az = _mm256_abs_epi32(r.z);
            const __m256i g = longitude8(t, r.x, r.z, ax, az);
            const __m256i e = latitude8(t, distance8(t, ax, az), start.y);
            const __m256i c = _mm256_add_epi32(_mm256_srai_epi32(g, 8), splat(w >> 1));
            const __m256i row = _mm256_add_epi32(_mm256_srai_epi32(e, 8), splat(h >> 1));
            const __m256i outside = _mm256_or_si256(
                _mm256_or_si256(_mm256_cmpgt_epi32(zero, c), _mm256_cmpgt_epi32(zero, row)),
                _mm256_or_si256(_mm256_cmpgt_epi32(c, splat(w - 1)), _mm256_cmpgt_epi32(row, splat(h - 1))));
            const __m256i lastColumn = _mm256_cmpeq_epi32(c, splat(w - 1));
            const __m256i c1 = _mm256_andnot_si256(lastColumn, _mm256_add_epi32(c, splat(1)));
            const __m256i base = _mm256_andnot_si256(outside, _mm256_mullo_epi32(row, splat(w)));
            const __m256i i00 = _mm256_andnot_si256(outside, _mm256_add_epi32(base, c));
            const __m256i i01 = _mm256_andnot_si256(outside, _mm256_add_epi32(base, c1));
            const __m256i fx = _mm256_and_si256(g, splat(255));
            const __m256i fy = _mm256_slli_epi32(_mm256_and_si256(e, splat(255)), 8);
            const __m256i flag = _mm256_and_si256(outside, splat(1 << 16));
            prefetch_lanes(src, i00);
            prefetch_lanes(src + w, i00);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(left.data() + i), i00);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(right.data() + i), i01);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(weights.data() + i),
                                _mm256_or_si256(_mm256_or_si256(fx, fy), flag));
            r.x = _mm256_add_epi32(r.x, r.stepX);
            r.z = _mm256_add_epi32(r.z, r.stepZ);
        }
        std::uint32_t* out = view.row(j);
        for (std::int32_t i = 0; i < whole; i += 8) {
            const __m256i i00 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(left.data() + i));
            const __m256i i01 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(right.data() + i));
            const __m256i wts = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights.data() + i));
            const __m256i p00 = gather(src, i00), p01 = gather(src, i01);
            const __m256i p10 = gather(src, _mm256_add_epi32(i00, splat(w)));
            const __m256i p11 = gather(src, _mm256_add_epi32(i01, splat(w)));
            const __m256i blended = bilinear8(p00, p01, p10, p11, _mm256_and_si256(wts, splat(255)),
                                              _mm256_and_si256(_mm256_srli_epi32(wts, 8), splat(255)));
            const __m256i outside = _mm256_cmpgt_epi32(wts, splat(0xFFFF));
            auto* dst = reinterpret_cast<__m256i*>(out + i);
            _mm256_storeu_si256(dst, _mm256_blendv_epi8(blended, _mm256_loadu_si256(dst), outside));
        }
        smooth_span_plain(job, j, whole, width);  // the last few pixels of the row
    }
}

}  // namespace tour::player
