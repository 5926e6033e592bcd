// The Smooth renderer: every view pixel blends the four panorama pixels
// around its sample position (bilinear, with the renderer's fixed shifts).
// Positions outside the picture leave the view pixel unchanged.
#pragma once
#include <cstdint>

#include "player/render/render_job.h"

namespace tour::player {

void SmoothRenderer(const RenderJob& job, const RenderSettings& settings = {});

void smooth_rows_plain(const RenderJob& job, std::int32_t begin, std::int32_t end);
void smooth_rows_avx2(const RenderJob& job, std::int32_t begin, std::int32_t end);

// Pixels first..last-1 of view row j by the plain path.
void smooth_span_plain(const RenderJob& job, std::int32_t j, std::int32_t first, std::int32_t last);

}  // namespace tour::player
