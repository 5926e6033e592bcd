#include "builder/carried_programs.h"

#include "tour_carried_programs.h"

namespace tour::builder {

// Only kTourPlayer has bytes; any other number gets an empty span.
std::span<const std::uint8_t> carried_program(int n) {
    if (n != kTourPlayer) return {};
    return tour_carried_programs::find("tourplayer");
}

}  // namespace tour::builder
