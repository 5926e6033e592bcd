#include "player/behaviour/hot_spots.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tour::player {

namespace {

std::int32_t read_i32(std::span<const std::uint8_t> b, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k)
        if (at + k < b.size()) v |= static_cast<std::uint32_t>(b[at + k]) << (8 * k);
    return static_cast<std::int32_t>(v);
}

// A row rescaled for pictures wider than twice their height, then kept
// within 25..H + 25.
int fitted_row(long long row, int width, int height) {
    if (height <= 0 || width <= 0) return 25;
    double r = static_cast<double>(row);
    if (2.0 * height < width)
        r = std::nearbyint(width / (2.0 * height) * (r - height / 2) + height / 2);
    return static_cast<int>(std::clamp(r, 25.0, height + 25.0));
}

// Columns wrap at the picture width (a stored column may lie anywhere).
int wrapped_column(long long column, int width) {
    if (width <= 0) return 0;
    const long long c = column % width;
    return static_cast<int>(c < 0 ? c + width : c);
}

}  // namespace

Mask mask_from_indices(std::span<const std::uint8_t> indices) {
    Mask m{};
    for (std::size_t k = 0; k < m.size() && k < indices.size(); ++k)
        m[k] = indices[k] == 0x00 ? 1 : indices[k] == 0x77 ? 2 : 0;
    return m;
}

Mask mask_from_bmp(std::span<const std::uint8_t> f) {
    // BITMAPFILEHEADER (14 bytes) + BITMAPINFOHEADER; rows padded to 4 bytes.
    if (f.size() < 54 || f[0] != 'B' || f[1] != 'M') return Mask{};
    const auto u16 = [&](std::size_t at) { return f[at] | (f[at + 1] << 8); };
    const std::int32_t dataAt = read_i32(f, 10);
    const std::int32_t width = read_i32(f, 18);
    const std::int32_t height = read_i32(f, 22);
    if (u16(28) != 8 || read_i32(f, 30) != 0 || width != kMaskSize ||
        std::abs(height) != kMaskSize || dataAt < 54)
        return Mask{};
    const std::size_t stride = (kMaskSize + 3) & ~3;
    if (static_cast<std::size_t>(dataAt) + stride * kMaskSize > f.size()) return Mask{};
    std::vector<std::uint8_t> indices(kMaskSize * kMaskSize);
    for (int j = 0; j < kMaskSize; ++j) {
        // A negative height stores the top row first.
        const int stored = height > 0 ? j : kMaskSize - 1 - j;
        std::memcpy(&indices[j * kMaskSize], &f[dataAt + stored * stride], kMaskSize);
    }
    return mask_from_indices(indices);
}

std::uint32_t arrow_body_colour(int vac) {
    switch (vac) {
        case 1: return 0xC6BE63;
        case 2: return 0xFF00FF;
        case 3: return 0xF6AD57;
        case 4: return 0x00FF00;
        case 5: return 0x0000FF;
        case 6: return 0x808080;
        default: return 0xFF0000;
    }
}

Square arrow_square(const HotSpotEntry& e, int width, int height) {
    return {wrapped_column(e.x - 26LL, width), fitted_row(e.rowFromBottom, width, height) - 51};
}

Square marker_square(const ObjectMarker& m, int width, int height) {
    return {wrapped_column(m.x - 26LL, width), fitted_row(static_cast<long long>(height) - m.y, width, height)};
}

bool is_active(const HotSpotEntry& e, int panoramaCount) {
    return e.target >= 1 && e.target <= panoramaCount;
}

void SavedSquares::save(PictureRef pic, const std::vector<Square>& squares) {
    squares_ = squares;
    pixels_.assign(squares.size() * kMaskSize * kMaskSize, 0);
    if (pic.empty()) return;
    for (std::size_t k = 0; k < squares.size(); ++k) {
        // Read through the same walk that stamping uses.
        std::uint32_t* out = &pixels_[k * kMaskSize * kMaskSize];
        const Square sq = squares[k];
        for (int j = 0; j < kMaskSize; ++j) {
            const int row = sq.row + j;
            if (row < 0 || row >= pic.height) continue;
            for (int i = 0; i < kMaskSize; ++i) {
                int col = (sq.column + i) % pic.width;
                if (col < 0) col += pic.width;
                out[j * kMaskSize + i] = pic.pixels[static_cast<std::size_t>(row) * pic.width + col];
            }
        }
    }
}

void SavedSquares::restore(PictureRef pic) const {
    if (pic.empty()) return;
    // Later squares first, so the first saved pixels win where squares overlap.
    for (std::size_t k = squares_.size(); k-- > 0;) {
        const std::uint32_t* in = &pixels_[k * kMaskSize * kMaskSize];
        const Square sq = squares_[k];
        for (int j = 0; j < kMaskSize; ++j) {
            const int row = sq.row + j;
            if (row < 0 || row >= pic.height) continue;
            for (int i = 0; i < kMaskSize; ++i) {
                int col = (sq.column + i) % pic.width;
                if (col < 0) col += pic.width;
                pic.pixels[static_cast<std::size_t>(row) * pic.width + col] = in[j * kMaskSize + i];
            }
        }
    }
}

void stamp_arrows(PictureRef pic, const HotSpotTable& table, int panoramaCount,
                  std::span<const Mask> arrows, std::uint32_t bodyColour, int phase) {
    if (arrows.empty()) return;
    for (const HotSpotEntry& e : table.entries) {
        if (!is_active(e, panoramaCount)) continue;
        const std::size_t picture = e.arrow >= 0 && static_cast<std::size_t>(e.arrow) < arrows.size()
                                        ? static_cast<std::size_t>(e.arrow) : 0;
        stamp_mask(pic, arrows[picture], arrow_square(e, pic.width, pic.height),
                   [&](std::uint8_t cell) -> std::uint32_t {
                       if (phase == 0) return 0xFF000000u;
                       if (phase == 2) return 0xFFEEEEEEu;
                       return cell == 2 ? bodyColour : 0xFF7F0000u;
                   });
    }
}

void stamp_object_markers(PictureRef pic, std::span<const ObjectMarker> markers,
                          std::span<const Mask> pictures, int phase) {
    if (pictures.empty()) return;
    for (const ObjectMarker& m : markers) {
        if (m.name.empty()) continue;
        const std::size_t picture = m.icon >= 0 && static_cast<std::size_t>(m.icon) < pictures.size()
                                        ? static_cast<std::size_t>(m.icon) : 0;
        stamp_mask(pic, pictures[picture], marker_square(m, pic.width, pic.height),
                   [&](std::uint8_t cell) -> std::uint32_t {
                       if (phase == 0) return cell == 2 ? 0xFF00007Fu : 0xCFCFCFCFu;
                       return cell == 2 ? 0xFF3F7FFFu : cell == 1 ? 0xFF0055FFu : 0xCFCFCFCFu;
                   });
    }
}

}  // namespace tour::player
