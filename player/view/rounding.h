// Float-to-integer conversions of the renderer: round to nearest, ties to
// even, after any stated bias has been added.
#pragma once
#include <cmath>
#include <cstdint>

namespace tour::player {

// Round to nearest with ties to even (the default rounding mode).
// Values beyond the 32-bit range saturate and NaN gives 0, so hostile
// inputs never reach an undefined conversion.
inline std::int32_t round_even(double v) {
    if (!(v == v)) return 0;
    const double r = std::nearbyint(v);
    if (r >= 2147483647.0) return INT32_MAX;
    if (r <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(r);
}

// "v + 0.5, rounded": adds half a unit first, then rounds with ties to even.
inline std::int32_t round_biased(double v) { return round_even(v + 0.5); }

}  // namespace tour::player
