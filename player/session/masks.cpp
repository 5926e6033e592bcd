#include "player/session/masks.h"

#include "assets/assets.h"

namespace tour::player {

std::vector<Mask> load_masks(const std::string& prefix, int count) {
    std::vector<Mask> masks;
    for (int k = 0; k < count; ++k) masks.push_back(mask_from_bmp(tour::assets::find(prefix + std::to_string(k))));
    return masks;
}

}  // namespace tour::player
