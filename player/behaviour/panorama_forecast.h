// What the behaviour expects the viewer to open next, so that the program
// can prepare those panoramas before they are asked for.
#pragma once
#include <vector>

namespace tour::player {

class PanoramaForecast {
public:
    virtual ~PanoramaForecast() = default;
    // The panoramas (1-based) a jump would most likely open, most likely
    // first; empty when none is. Called whenever the list changes.
    virtual void expect(const std::vector<int>& panoramas) = 0;
};

}  // namespace tour::player
