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
    Rect window_buttons;        // help, author, minimise, full size / restore, exit
    Rect list;                  // "Virtual Tour Panoramas:" and the panorama list
    Rect info;                  // the panorama's text, with the "about" button
    Rect status;                // window, quality, tour mode and zoom
    Rect map;                   // the mini map
    Rect buttons;               // navigation, zoom and quality buttons
    Rect tools;                 // map, tour, sound, volume, objects and arrows
};

// Every panel lies inside the outline with room for its raised lip; the
// oval keeps its tools in a column left of the view.
inline constexpr SkinLayout kSkinLayouts[3] = {
    {800, 526, false, {2, 2, 798, 523}, 92,
     {30, 44, 495, 375}, {32, 13, 491, 27}, {547, 13, 224, 38},
     {547, 56, 224, 150}, {547, 211, 224, 92}, {547, 308, 224, 74}, {547, 387, 224, 121},
     {48, 424, 477, 40}, {48, 468, 477, 40}},
    {950, 650, false, {2, 2, 948, 648}, 115,
     {34, 54, 620, 490}, {36, 16, 614, 32}, {674, 16, 242, 40},
     {674, 62, 242, 196}, {674, 264, 242, 120}, {674, 390, 242, 84}, {674, 480, 242, 153},
     {50, 549, 604, 42}, {50, 595, 604, 38}},
    {935, 625, true, {1, 1, 934, 624}, 0,
     {130, 122, 500, 380}, {250, 70, 380, 34}, {636, 130, 190, 36},
     {636, 172, 200, 106}, {636, 284, 200, 80}, {636, 370, 200, 72}, {636, 448, 146, 82},
     {200, 510, 430, 42}, {64, 176, 58, 272}},
};

// The layout for a skin picture of this height.
constexpr int skin_layout_for_height(int height) {
    return height == 650 ? 1 : height == 625 ? 2 : 0;
}

}  // namespace tour::assets
