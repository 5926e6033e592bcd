#include "player/render/render_job.h"

#include <algorithm>
#include <cstdlib>

namespace tour::player {

PixelPath fastest_path() {
    static const PixelPath path =
        __builtin_cpu_supports("avx2") ? PixelPath::Avx2 : PixelPath::Plain;
    return path;
}

namespace {
// The components of every ray stay below this bound, so sums of two of
// them and their 4096-fold products of table entries fit the arithmetic.
constexpr std::int64_t kRayLimit = std::int64_t{1} << 26;

bool ray_in_range(const FixedMatrix& m, std::int64_t x, std::int64_t y) {
    const std::int64_t rx = m.m00 * x + m.m01 * y + m.m02;
    const std::int64_t ry = m.m11 * y + m.m12;
    const std::int64_t rz = m.m20 * x + m.m21 * y + m.m22;
    return std::max({std::llabs(rx), std::llabs(ry), std::llabs(rz)}) < kRayLimit;
}
}  // namespace

bool job_is_drawable(const RenderJob& job) {
    if (!job.source || !job.tables || !job.view || job.source->empty()) return false;
    if (job.tables->width != job.source->width || job.tables->height != job.source->height)
        return false;
    // Pixel indices, spare row included, must fit 32 bits for the vector path.
    if (job.source->pixels.size() >= (std::size_t{1} << 31)) return false;
    const ViewBuffer& v = *job.view;
    if (v.width < 1 || v.height < 1 || std::int64_t{v.width} * v.height > kMaxViewPixels)
        return false;
    // The components are linear in x and y, so the corners bound them.
    const std::int64_t x0 = first_column_x(v.width), x1 = x0 + v.width - 1;
    const std::int64_t y0 = row_y(v.height, 0), y1 = y0 + v.height - 1;
    for (std::int64_t x : {x0, x1})
        for (std::int64_t y : {y0, y1})
            if (!ray_in_range(job.matrix, x, y)) return false;
    return true;
}

void run_row_bands(std::int32_t rows, const RenderSettings& settings, const BandPool::Band& band) {
    if (settings.bands) settings.bands->run(rows, band);
    else if (rows > 0) band(0, rows);
}

}  // namespace tour::player
