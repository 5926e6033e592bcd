// Hot spots of a panorama as the behaviour sees them (the session converts
// the stored table), the arrow and object-marker masks, where an arrow
// sits in the picture and the stamping of the blinking arrows into the
// decoded picture.
//
// Rows. The picture is bottom-up (row 0 is the bottom row). A hot spot's
// second field is its row counted from the bottom, as the builder stores
// it (image height minus the clicked row); its arrow square covers the
// 52 rows below that row and the 52 columns around its column. An object
// marker's row is counted from the top; its square covers the 52 rows
// above that point. Hover tests the centre of the square that is drawn,
// so the pointer hovers exactly where the arrow shows.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tour::player {

inline constexpr int kHotSpotCount = 7;
inline constexpr int kWayCount = 3;
inline constexpr int kObjectCount = 10;
inline constexpr int kMaskSize = 52;

struct AdditionalWay {
    std::string name;
    std::int32_t target = 0;  // 0 = unused
    std::int32_t yaw = 0;
};

struct HotSpotEntry {
    std::int32_t x = 0;             // picture column of the arrow
    std::int32_t rowFromBottom = 0;
    std::int32_t arrivalYaw = 0;    // 0 = the target's start yaw
    std::int32_t target = 0;        // 1-based; 0 or less = empty
    std::string name;
    std::int32_t arrow = 0;         // arrow picture 0..20
    std::array<AdditionalWay, kWayCount> ways;
};

struct HotSpotTable {
    std::array<HotSpotEntry, kHotSpotCount> entries;
    float startPitch = 0.0f;
    std::int32_t compass = 0;
};


// An object marker as far as stamping and hover need it.
struct ObjectMarker {
    std::string name;   // blank = empty slot
    std::string path;
    std::int32_t icon = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;  // row counted from the top
};

// A 52 x 52 mask: 0 transparent, 1 outline, 2 body. Cell (i, j) is column
// i of mask row j, row 0 being the bottom row of the bitmap.
using Mask = std::array<std::uint8_t, kMaskSize * kMaskSize>;

// The arrow body colour for the option VAC (blue in the lowest byte).
std::uint32_t arrow_body_colour(int vac);

// A writable view of the decoded picture: 32-bit pixels, bottom row first.
struct PictureRef {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
};

// Lower-left corner of a 52 x 52 square in the picture (bottom-up rows;
// the column may exceed the width and wraps when drawn).
struct Square {
    int column = 0;
    int row = 0;
    // Centre of the square, in bottom-up picture coordinates.
    double centre_column() const { return column + (kMaskSize - 1) / 2.0; }
    double centre_row() const { return row + (kMaskSize - 1) / 2.0; }
};

// The arrow square of a hot spot: the row is first rescaled for pictures
// wider than twice their height and kept within 25..H + 25.
Square arrow_square(const HotSpotEntry& e, int width, int height);
// The marker square of an object.
Square marker_square(const ObjectMarker& m, int width, int height);

// True when the entry leads to a panorama of the tour.
bool is_active(const HotSpotEntry& e, int panoramaCount);

// Calls visit(cell, pixel) for each cell (j * kMaskSize + i) of the 52 x 52
// square whose pixel lies in the picture: columns wrap at the width, rows
// outside the picture are skipped.
template <typename Visit>
void for_each_square_pixel(PictureRef pic, Square sq, Visit visit) {
    if (pic.empty()) return;
    for (int j = 0; j < kMaskSize; ++j) {
        const int row = sq.row + j;
        if (row < 0 || row >= pic.height) continue;
        std::uint32_t* line = pic.pixels + static_cast<std::size_t>(row) * pic.width;
        for (int i = 0; i < kMaskSize; ++i) {
            int col = (sq.column + i) % pic.width;
            if (col < 0) col += pic.width;
            visit(j * kMaskSize + i, line[col]);
        }
    }
}

// Writes one 52 x 52 mask into the picture. `colour(cell)` gives the pixel
// for a non-transparent cell.
template <typename Colour>
void stamp_mask(PictureRef pic, const Mask& mask, Square sq, Colour colour) {
    for_each_square_pixel(pic, sq, [&](int cell, std::uint32_t& pixel) {
        if (mask[cell] != 0) pixel = colour(mask[cell]);
    });
}

// The pixels under each arrow square, saved right after decoding so the
// arrows can be taken away again.
class SavedSquares {
public:
    void save(PictureRef pic, const std::vector<Square>& squares);
    void restore(PictureRef pic) const;
    bool empty() const { return squares_.empty(); }

private:
    std::vector<Square> squares_;
    std::vector<std::uint32_t> pixels_;
};

// Paints every active arrow in the given phase (0 black, 1 body colour
// with a dark red outline, 2 light grey).
void stamp_arrows(PictureRef pic, const HotSpotTable& table, int panoramaCount,
                  std::span<const Mask> arrows, std::uint32_t bodyColour, int phase);

// Paints every object marker whose name is not blank in the given phase.
void stamp_object_markers(PictureRef pic, std::span<const ObjectMarker> markers,
                          std::span<const Mask> pictures, int phase);

}  // namespace tour::player
