/*
 * Plans decoding ahead as pure functions of an AheadState. eviction_order puts unexpected cached
 * panoramas first, then expected ones from the least likely. choose_next and room_for both walk
 * that order, subtracting each evicted picture's bytes from the used total until the request fits
 * the budget.
 */
#include "player/session/ahead_plan.h"

#include <algorithm>
#include <limits>

namespace tour::player {

namespace {

// Rank of a panorama missing from the forecast: larger than any index, so it compares as least
// likely.
constexpr std::size_t kNotExpected = std::numeric_limits<std::size_t>::max();

std::size_t rank(const AheadState& s, int p) {
    const auto it = std::find(s.expected.begin(), s.expected.end(), p);
    return it == s.expected.end() ? kNotExpected : static_cast<std::size_t>(it - s.expected.begin());
}

std::size_t cached_bytes(const AheadState& s, int p) {
    for (const CachedPanorama& c : s.cached)
        if (c.panorama == p) return c.bytes;
    return 0;
}

}  // namespace

std::size_t AheadState::used() const {
    std::size_t sum = elsewhere;
    for (const CachedPanorama& c : cached) sum += c.bytes;
    return sum;
}

bool AheadState::is_cached(int p) const {
    return std::any_of(cached.begin(), cached.end(), [p](const CachedPanorama& c) { return c.panorama == p; });
}

std::vector<int> eviction_order(const AheadState& s) {
    std::vector<int> order;
    for (const CachedPanorama& c : s.cached)
        if (rank(s, c.panorama) == kNotExpected) order.push_back(c.panorama);
    for (auto it = s.expected.rbegin(); it != s.expected.rend(); ++it)
        if (s.is_cached(*it)) order.push_back(*it);
    return order;
}

AheadChoice choose_next(const AheadState& s, const PanoramaBytes& bytes) {
    for (std::size_t i = 0; i < s.expected.size(); ++i) {
        const int p = s.expected[i];
        // Cached, failed and zero-byte (undecodable) panoramas are skipped.
        const std::size_t need = s.is_cached(p) || s.failed.count(p) ? 0 : bytes(p);
        if (need == 0) continue;
        AheadChoice choice{p, {}};
        std::size_t used = s.used();
        for (int c : eviction_order(s)) {
            // Stops once the picture fits, or at the first panorama as likely as p or likelier
            // (rank <= i). For example, expected {4,9,6} choosing 9 (i = 1) may evict 6 and
            // unexpected pictures, but stops at 4.
            if (used + need <= s.budget || rank(s, c) <= i) break;
            choice.evict.push_back(c);
            used -= cached_bytes(s, c);
        }
        if (used + need <= s.budget) return choice;
        // Only the likeliest missing panorama is tried; if it cannot fit, nothing is chosen, not a
        // less likely one.
        return {};
    }
    return {};
}

std::vector<int> room_for(const AheadState& s, std::size_t bytes) {
    std::vector<int> evict;
    std::size_t used = s.used();
    for (int c : eviction_order(s)) {
        if (used + bytes <= s.budget) break;
        evict.push_back(c);
        used -= cached_bytes(s, c);
    }
    return evict;
}

}  // namespace tour::player
