// The two small choosers the main window opens when a click on the
// preview is to place an object ("Objects") or a movie point ("Movie
// Points"): one row per slot 0..9, a button that chooses the slot and
// buttons that clear it. They act on the panorama selected in the project
// list; with none selected their buttons change nothing.
//
// Layouts are in dialog units (a quarter of the dialog font's average
// character width across, an eighth of its height down), row k at
// y = 1 + 10 * k.
#pragma once
#include <string>

#include "builder/editing/builder_model.h"

namespace tour::builder {

inline constexpr int kChooserRows = 10;
inline constexpr unsigned kChooserBackground = 0x555555;  // RGB

struct DialogRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
};

// Dialog units of a font: its average character width and its height, in pixels.
struct DialogUnits {
    int char_width = 6;
    int char_height = 13;
    DialogRect to_pixels(DialogRect units) const;
};

constexpr int chooser_row_y(int k) { return 1 + 10 * k; }
// A control of row 0 moved to row k.
constexpr DialogRect in_row(DialogRect row0, int k) { return {row0.x, chooser_row_y(k), row0.width, row0.height}; }

// "Objects": the slot button and "Del" per row.
namespace object_chooser {
inline constexpr DialogRect kSlot{1, 1, 40, 10};
inline constexpr DialogRect kDelete{42, 1, 33, 10};
inline constexpr DialogRect kClient{0, 0, 76, 102};
static_assert(kSlot.right() < kDelete.x, "the slot button and Del stand side by side");
static_assert(kDelete.right() < kClient.right());
static_assert(in_row(kSlot, kChooserRows - 1).bottom() < kClient.bottom());
}  // namespace object_chooser

// "Movie Points": the slot button, "Zoom" and "Del" per row, "Ok" and
// "Reset Movies" below.
namespace movie_chooser {
inline constexpr DialogRect kSlot{1, 1, 40, 10};
inline constexpr DialogRect kZoom{42, 1, 33, 9};
inline constexpr DialogRect kDelete{77, 1, 20, 10};
inline constexpr DialogRect kOk{1, 103, 40, 12};
inline constexpr DialogRect kReset{43, 103, 55, 12};
inline constexpr DialogRect kClient{0, 0, 100, 117};
static_assert(kSlot.right() < kZoom.x && kZoom.right() < kDelete.x);
static_assert(kDelete.right() <= kClient.right() && kReset.right() <= kClient.right());
static_assert(in_row(kSlot, kChooserRows - 1).bottom() < kOk.y, "the rows end above Ok");
static_assert(kOk.right() < kReset.x && kOk.bottom() <= kClient.bottom());
}  // namespace movie_chooser

// "Objects": opening it plays the chooser's sound.
class ObjectChooser {
public:
    explicit ObjectChooser(BuilderModel& model);
    // "Object - 1" .. "Object - 9" for slots 0..8, "Object - 0" for slot 9.
    static std::string slot_caption(int k);
    // "Del": slot k of the selected panorama back to its cleared state.
    void delete_object(int k);

private:
    BuilderModel& model_;
};

// "Movie Points": opening it plays the chooser's sound.
class MovieChooser {
public:
    explicit MovieChooser(BuilderModel& model);
    // "Point - 0" .. "Point - 9".
    static std::string slot_caption(int k);
    // "Zoom" of point k of the selected panorama: its zoom flag.
    bool zoom(int k) const;
    void set_zoom(int k, bool on);
    // "Del": all five values of point k set to 0.
    void delete_point(int k);
    // "Reset Movies": every point.
    void reset_points();

private:
    project::MoviePoint* point(int k);
    BuilderModel& model_;
};

}  // namespace tour::builder
