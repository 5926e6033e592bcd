/*
 * Places hot-spot arrows and object markers as 52 × 52 squares in the bottom-up picture and stamps
 * their masks in the given blink phase. arrow_square and marker_square turn stored coordinates
 * into squares. stamp_arrows and stamp_object_markers paint through stamp_mask. SavedSquares
 * copies the pixels under a set of squares so that restore can later put them back over whatever
 * was stamped.
 */
#include "player/behaviour/hot_spots.h"

#include <algorithm>
#include <cmath>

namespace tour::player {

namespace {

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
    // C++ % keeps the sign of the dividend, so −10 with width 4000 gives −10, which is then moved
    // to 3990.
    return static_cast<int>(c < 0 ? c + width : c);
}

}  // namespace

std::uint32_t arrow_body_colour(int vac) {
    // VAC values 1 to 6 each pick a colour. Any other value, 0 included, gives red.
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
    // Subtracting 26 puts the stored column at the square's middle. Subtracting 51 makes the
    // fitted row the square's top row.
    return {wrapped_column(e.x - 26LL, width), fitted_row(e.rowFromBottom, width, height) - 51};
}

Square marker_square(const ObjectMarker& m, int width, int height) {
    // height − y turns the top-down row into a bottom-up one, and that row becomes the square's
    // bottom row.
    return {wrapped_column(m.x - 26LL, width), fitted_row(static_cast<long long>(height) - m.y, width, height)};
}

bool is_active(const HotSpotEntry& e, int panoramaCount) {
    // Targets are 1-based, so 0, negatives and numbers past the last panorama count as inactive
    // and are not drawn.
    return e.target >= 1 && e.target <= panoramaCount;
}

void SavedSquares::save(PictureRef pic, const std::vector<Square>& squares) {
    squares_ = squares;
    // One block of 52 × 52 pixels is kept per square. Cells whose rows fall outside the picture
    // stay 0.
    pixels_.assign(squares.size() * kMaskSize * kMaskSize, 0);
    for (std::size_t k = 0; k < squares.size(); ++k) {
        std::uint32_t* out = &pixels_[k * kMaskSize * kMaskSize];
        for_each_square_pixel(pic, squares[k], [out](int cell, std::uint32_t& pixel) { out[cell] = pixel; });
    }
}

void SavedSquares::restore(PictureRef pic) const {
    // Later squares first, so the first saved pixels win where squares overlap.
    for (std::size_t k = squares_.size(); k-- > 0;) {
        const std::uint32_t* in = &pixels_[k * kMaskSize * kMaskSize];
        for_each_square_pixel(pic, squares_[k], [in](int cell, std::uint32_t& pixel) { pixel = in[cell]; });
    }
}

void stamp_arrows(PictureRef pic, const HotSpotTable& table, int panoramaCount,
                  std::span<const Mask> arrows, std::uint32_t bodyColour, int phase) {
    if (arrows.empty()) return;
    for (const HotSpotEntry& e : table.entries) {
        if (!is_active(e, panoramaCount)) continue;
        // An arrow index outside the given pictures falls back to picture 0.
        const std::size_t picture = e.arrow >= 0 && static_cast<std::size_t>(e.arrow) < arrows.size()
                                        ? static_cast<std::size_t>(e.arrow) : 0;
        stamp_mask(pic, arrows[picture], arrow_square(e, pic.width, pic.height),
                   [&](std::uint8_t cell) -> std::uint32_t {
                       // Phases 0 and 2 ignore the cell value, so outline and body take one
                       // colour.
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
