/*
 * Draws the Draft view by mapping each view pixel's ray to one panorama pixel through the angle
 * tables. It splits the rows into bands and picks the AVX2 or the plain path for each call.
 */
#include "player/render/draft_renderer.h"

#include "player/render/pixel_mapping.h"

namespace tour::player {

void draft_rows_plain(const RenderJob& job, std::int32_t begin, std::int32_t end) {
    const AngleTables& t = *job.tables;
    const FixedMatrix& m = job.matrix;
    const std::uint32_t* src = job.source->pixels.data();
    ViewBuffer& view = *job.view;
    for (std::int32_t j = begin; j < end; ++j) {
        // row_start gives the ray of the row's first pixel; each step to the right adds m00 to x
        // and m20 to z, while y stays as row_start gave it.
        const Ray start = row_start(m, view.width, view.height, j);
        std::int32_t x = start.x, z = start.z;
        const std::int32_t y = start.y;
        std::uint32_t* out = view.row(j);
        for (std::int32_t i = 0; i < view.width; ++i) {
            // The mask clears the fourth byte.
            out[i] = src[draft_source_index(t, x, y, z)] & kColourBytes;
            x += m.m00;
            z += m.m20;
        }
    }
}

void DraftRenderer(const RenderJob& job, const RenderSettings& settings) {
    if (!job_is_drawable(job)) return;
    // AVX2 is used only when the settings ask for it and the processor supports it; otherwise the
    // plain path draws.
    const bool avx2 = settings.path == PixelPath::Avx2 && fastest_path() == PixelPath::Avx2;
    run_row_bands(job.view->height, settings, [&](std::int32_t b, std::int32_t e) {
        if (avx2) draft_rows_avx2(job, b, e);
        else draft_rows_plain(job, b, e);
    });
}

}  // namespace tour::player
