// The picture window of an object without its window: the window's size
// for a picture on a screen, and the panel's zoom, pan and auto-motion,
// stepped by the panel's 22 ms timer.
//
// Zoom z runs 1.0 .. 3.6; the picture covers z times the area it fills at
// z = 1 (the picture area: the panel with the picture fitted in, centred).
// Its left edge lies at x0 = px - 0.5 * (z * w - w) from the picture
// area's left, kept within w - z * w .. 0 (likewise y0 from py and the
// height), so panning never shows anything beyond the picture.
#pragma once
#include <cstdint>

namespace tour::player {

// The captions of the picture window's text buttons ("objexit_e",
// "objprint_e", "objtext_e"); the help window names the first two.
inline constexpr const char* kObjectExitCaption = "Exit";
inline constexpr const char* kObjectPrintCaption = "Print";
inline constexpr const char* kObjectInfoCaption = "Info";

inline constexpr int kPanelTickMs = 22;
inline constexpr double kZoomStep = 0.012;
inline constexpr double kZoomMin = 1.0, kZoomMax = 3.6;
inline constexpr double kAutoZoomStep = 0.02, kAutoZoomEnd = 2.5;

// The object window's background (0xRRGGBB) by the option OCL: 1 black,
// 2 white, 3 dark blue, 4 cyan, anything else a greyish violet.
std::uint32_t object_window_colour(int ocl);

struct PanelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PanelSize&, const PanelSize&) = default;
};

// 560 x 525 on a screen narrower than 1024 pixels, else 850 x 680; then a
// landscape picture keeps the width and a portrait (or square) one the
// height, the other side following the picture's aspect (at least 1).
PanelSize picture_window_size(int screenWidth, int pictureWidth, int pictureHeight);

// The picture fitted into the panel, centred: the picture area.
struct PanelRect {
    double x = 0, y = 0, width = 0, height = 0;
};
PanelRect fitted_picture(PanelSize panel, int pictureWidth, int pictureHeight);

// The zoom and pan buttons, by their command identifiers.
enum class PanelButton {
    None = 0,
    ZoomOut = 411,
    ZoomIn = 412,
    Up = 413,
    Down = 414,
    Left = 415,
    Right = 416,
    Spare = 418,  // drawn, does nothing
    Stop = 419,
};

class PicturePanel {
public:
    PicturePanel(PanelSize panel, int pictureWidth, int pictureHeight, bool autoMotion);

    // A zoom or pan button was clicked: it is held, and the auto-motion ends.
    void press(PanelButton button);
    // A left click on the panel: nothing is held, the auto-motion ends.
    void click();
    // One tick of the 22 ms timer.
    void tick();

    // Where the picture is drawn this tick, in panel pixels (the part
    // outside the picture area is not shown).
    PanelRect picture() const;
    const PanelRect& area() const { return area_; }

    double zoom() const { return zoom_; }
    int pan_x() const { return px_; }
    int pan_y() const { return py_; }
    int drift_x() const { return dx_; }
    int drift_y() const { return dy_; }
    bool auto_motion() const { return auto_; }
    PanelButton held() const { return held_; }
    // The unclamped offsets of the picture's left and top edges.
    double offset_x() const;
    double offset_y() const;

private:
    void act(PanelButton button);
    void drift();
    void keep_in_bounds();

    PanelRect area_;
    double zoom_ = 1.0;
    int px_ = 0, py_ = 0;
    int dx_ = 1, dy_ = 1;
    bool auto_ = false;
    PanelButton held_ = PanelButton::None;
};

}  // namespace tour::player
