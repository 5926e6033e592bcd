// The catalogue of 34 skins: 17 rectangular ("Skin00" .. "Skin16") and 17
// oval ("Ovl_17" .. "Ovl_33"). Each is a bevelled frame with a textured
// face and sunken panels where the player puts its view and controls.
#pragma once
#include "assets/art/image.h"

namespace tour::artgen {

inline constexpr int kSkinCount = 34;

// The layout (0, 1 or 2) that skin `n` is drawn for.
int skin_layout_of(int n);

struct SkinPicture {
    art::Image face;            // the skin picture
    std::vector<float> alpha;   // coverage of the window outline, per pixel
};

SkinPicture draw_skin(int n);

// The picture on a plain background, for the JPEG (dark) or the preview (light).
art::Image flatten(const SkinPicture& skin, art::Rgb background);

}  // namespace tour::artgen
