// The Draft renderer: every view pixel copies the nearest panorama pixel
// (its colour bytes; the view's fourth byte is always 0).
#pragma once
#include <cstdint>

#include "player/render/render_job.h"

namespace tour::player {

inline constexpr std::uint32_t kColourBytes = 0x00FFFFFFu;

// Draws the whole view (nothing when the job is not drawable).
void DraftRenderer(const RenderJob& job, const RenderSettings& settings = {});

// Rows begin..end-1 of the view, by the plain reference path and by AVX2
// (the latter only on processors that have it).
void draft_rows_plain(const RenderJob& job, std::int32_t begin, std::int32_t end);
void draft_rows_avx2(const RenderJob& job, std::int32_t begin, std::int32_t end);

}  // namespace tour::player
