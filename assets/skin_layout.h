// The three skin layouts of the player window: the size of the skin
// picture, the window's outline, and where the skin's face leaves room
// for the view and the controls. The skin pictures are drawn around these
// rectangles, so the player's window places its controls in them.
//
//   layout 0: 800 x 526, rounded rectangle (2, 2)-(800, 525), corners 92 x 92
//   layout 1: 950 x 650, rounded rectangle (2, 2)-(950, 650), corners 115 x 115
//   layout 2: 935 x 625, ellipse (1, 1)-(935, 625)
//
// The player chooses the layout from the skin picture's height: 526 gives
// 0, 650 gives 1, 625 gives 2, any other height 0.
#pragma once

namespace tour::assets {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr int right() const { return x + w; }
    constexpr int bottom() const { return y + h; }
};

struct SkinLayout {
    int width = 0, height = 0;  // the skin picture
    bool oval = false;
    Rect outline;               // window region: rounded rectangle or ellipse
    int corner = 0;             // corner ellipse diameter (0 for the oval)
    Rect view;                  // the panorama view in window mode
    Rect title;                 // the title strip
    Rect window_buttons;        // minimise, full size / restore, exit
    Rect list;                  // "Virtual Tour Panoramas:" and the panorama list
    Rect status;                // window, quality, tour mode and zoom
    Rect map;                   // the mini map
    Rect buttons;               // navigation, zoom, quality and toggle buttons
};

inline constexpr SkinLayout kSkinLayouts[3] = {
    {800, 526, false, {2, 2, 798, 523}, 92,
     {28, 58, 495, 375}, {28, 18, 495, 30}, {545, 18, 227, 30},
     {545, 58, 227, 190}, {545, 258, 227, 80}, {545, 348, 227, 148}, {40, 446, 471, 50}},
    {950, 650, false, {2, 2, 948, 648}, 115,
     {30, 62, 620, 490}, {30, 20, 620, 32}, {672, 20, 248, 32},
     {672, 62, 248, 230}, {672, 302, 248, 90}, {672, 402, 248, 150}, {48, 566, 584, 54}},
    {935, 625, true, {1, 1, 934, 624}, 0,
     {130, 122, 500, 380}, {260, 68, 400, 34}, {648, 122, 150, 28},
     {648, 160, 180, 140}, {648, 308, 180, 70}, {648, 386, 180, 80}, {230, 514, 420, 40}},
};

// The layout for a skin picture of this height.
constexpr int skin_layout_for_height(int height) {
    return height == 650 ? 1 : height == 625 ? 2 : 0;
}

}  // namespace tour::assets
