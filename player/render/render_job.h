// One frame's work for a renderer: the picture, its tables, the view
// matrix and the buffer to fill; and how to run it (threads, vector path).
#pragma once
#include <cstdint>
#include <memory>

#include "player/render/angle_tables.h"
#include "player/render/band_pool.h"
#include "player/render/source_image.h"
#include "player/render/view_buffer.h"
#include "player/view/frame_step.h"

namespace tour::player {

struct RenderJob {
    const SourceImage* source = nullptr;
    const AngleTables* tables = nullptr;
    FixedMatrix matrix;
    ViewBuffer* view = nullptr;
};

enum class PixelPath { Plain, Avx2 };

// AVX2 when the processor has it (checked at run time), otherwise Plain.
PixelPath fastest_path();

struct RenderSettings {
    std::shared_ptr<BandPool> bands;  // none: the calling thread draws every row
    PixelPath path = fastest_path();
};

// True when the job can be drawn: a picture, tables built for it, and ray
// components small enough for the 32-bit arithmetic (true for every field
// of view the player allows).
bool job_is_drawable(const RenderJob& job);

// Runs band(begin, end) over rows 0..rows-1: split over the settings'
// band pool, or as one band on the calling thread when there is none.
void run_row_bands(std::int32_t rows, const RenderSettings& settings, const BandPool::Band& band);

}  // namespace tour::player
