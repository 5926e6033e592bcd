// The rules of decoding ahead, without threads: which expected panorama
// the background decoder takes next, which cached pictures give way for
// it, and what gives way for a jump's own decode. Pictures are counted in
// bytes against a budget that covers the cache and every decode in
// progress, never the panorama being shown.
#pragma once
#include <cstddef>
#include <functional>
#include <set>
#include <vector>

namespace tour::player {

struct CachedPanorama {
    int panorama = 0;
    std::size_t bytes = 0;
};

struct AheadState {
    std::vector<int> expected;            // most likely first
    std::vector<CachedPanorama> cached;   // oldest first
    std::set<int> failed;                 // never decoded ahead again
    std::size_t budget = 0;
    std::size_t elsewhere = 0;            // bytes of decodes in progress outside the cache

    std::size_t used() const;
    bool is_cached(int p) const;
};

// The bytes a panorama's decoded picture takes; 0 when it will not decode.
using PanoramaBytes = std::function<std::size_t(int panorama)>;

struct AheadChoice {
    int panorama = 0;         // 0: nothing to do
    std::vector<int> evict;   // cached panoramas to drop first
};

// The cached panoramas in the order they give way: those no longer
// expected, oldest first, then the expected ones from the least likely.
std::vector<int> eviction_order(const AheadState& state);

// The most likely expected panorama that is neither cached nor failed,
// when it fits the budget once pictures that are not expected, or less
// likely than it, have given way. Nothing when it does not fit.
AheadChoice choose_next(const AheadState& state, const PanoramaBytes& bytes);

// What gives way so that `bytes` more fit the budget, in eviction order
// (everything, when even an empty cache leaves too little room).
std::vector<int> room_for(const AheadState& state, std::size_t bytes);

}  // namespace tour::player
