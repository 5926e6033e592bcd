/*
 * Draws each view pixel as a blend of the four panorama pixels around the position its ray maps
 * to. SmoothRenderer rejects jobs that fail job_is_drawable, then hands the view's rows to
 * run_row_bands, whose band callback runs either the AVX2 rows or the plain rows. Both paths go
 * through smooth_span_plain: the plain path for whole rows, the AVX2 path for the pixels after the
 * last full group of eight.
 */
#include "player/render/smooth_renderer.h"

#include "player/render/pixel_mapping.h"

namespace tour::player {

namespace {

// Blends the three low bytes one at a time, at shifts 0, 8 and 16, so the fourth byte of the
// result stays zero.
std::uint32_t blend(std::uint32_t p00, std::uint32_t p01, std::uint32_t p10, std::uint32_t p11,
                    std::uint32_t fx, std::uint32_t fy) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        auto ch = [shift](std::uint32_t p) { return (p >> shift) & 255u; };
        out |= blend_channel(ch(p00), ch(p01), ch(p10), ch(p11), fx, fy) << shift;
    }
    return out;
}

}  // namespace

void smooth_span_plain(const RenderJob& job, std::int32_t j, std::int32_t first, std::int32_t last) {
    const AngleTables& t = *job.tables;
    const FixedMatrix& m = job.matrix;
    const std::int32_t w = job.source->width, h = job.source->height;
    const std::uint32_t* src = job.source->pixels.data();
    ViewBuffer& view = *job.view;
    const Ray start = row_start(m, view.width, view.height, j);
    // The ray is linear in the column, so starting at `first` means adding `first` steps; for
    // example, first = 8 and m00 = 3 start x at start.x + 24.
    std::int32_t x = start.x + first * m.m00, z = start.z + first * m.m20;
    const std::int32_t y = start.y;
    std::uint32_t* out = view.row(j);
    for (std::int32_t i = first; i < last; ++i, x += m.m00, z += m.m20) {
        const FinePosition p = smooth_position(t, x, y, z);
        // g and e are in 1/256 pixel from the picture centre, and the arithmetic shift floors, so
        // for w = 512 and g = -300 the column is -2 + 256 = 254 and the fraction g & 255 is 212.
        const std::int32_t c = (p.g >> 8) + (w >> 1), r = (p.e >> 8) + (h >> 1);
        // A position off the picture leaves out[i] as it was.
        if (c < 0 || r < 0 || c > w - 1 || r > h - 1) continue;
        // The panorama wraps horizontally, so the right neighbour of the last column is column 0.
        const std::int32_t c1 = c == w - 1 ? 0 : c + 1;
        const std::uint32_t* lo = src + static_cast<std::int64_t>(r) * w;
        // Rows are stored bottom first, so `hi` is the row above; for r = h - 1 it is the spare
        // zero row.
        const std::uint32_t* hi = lo + w;
        out[i] = blend(lo[c], lo[c1], hi[c], hi[c1], static_cast<std::uint32_t>(p.g & 255),
                       static_cast<std::uint32_t>(p.e & 255));
    }
}

void smooth_rows_plain(const RenderJob& job, std::int32_t begin, std::int32_t end) {
    for (std::int32_t j = begin; j < end; ++j) smooth_span_plain(job, j, 0, job.view->width);
}

void SmoothRenderer(const RenderJob& job, const RenderSettings& settings) {
    if (!job_is_drawable(job)) return;
    // A caller can ask for Avx2 on a processor without it, so the run-time check is made again
    // here.
    const bool avx2 = settings.path == PixelPath::Avx2 && fastest_path() == PixelPath::Avx2;
    run_row_bands(job.view->height, settings, [&](std::int32_t b, std::int32_t e) {
        if (avx2) smooth_rows_avx2(job, b, e);
        else smooth_rows_plain(job, b, e);
    });
}

}  // namespace tour::player
