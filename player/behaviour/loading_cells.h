// The five coloured cells of the loading window: levels L1..L5 start at
// 20; every 25 ms step the rising level grows by 5, and once it passes 255
// it stays there and the next one rises; when L5 passes 255 all return to
// 20. Cell k shows the colour (red 20, green Lk, blue 195). The picture
// beside them changes every second step, through four pictures.
#pragma once
#include <array>

namespace tour::player {

class LoadingCells {
public:
    void step();
    int level(int k) const { return levels_[k]; }
    int picture() const { return (steps_ / 2) % 4; }  // 0..3 for "load1".."load4"

private:
    std::array<int, 5> levels_{20, 20, 20, 20, 20};
    int rising_ = 0;
    int steps_ = 0;
};

}  // namespace tour::player
