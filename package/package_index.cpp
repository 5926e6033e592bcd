/*
 * Builds the index a tour program is read through: one scan of the bytes records where every block
 * marker starts, grouped by its three letters, and where every panorama separator starts. After
 * that, lookups only cut views out of the same bytes. The constructor does all the searching,
 * while piece, separator_piece and the payload helpers built on them just pick two recorded
 * positions. The index keeps only a view, so the bytes it was built from must outlive it.
 */
#include "package/package_index.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tour::package {

namespace {

// Calls on_match(position) for every occurrence of `needle` (at least two
// bytes long) in `bytes`, in order.
template <typename OnMatch>
void find_all(std::span<const std::uint8_t> bytes, std::string_view needle, OnMatch on_match) {
    std::size_t from = 0;
    // Stops once fewer bytes remain than the needle holds; a hit always leaves at least the
    // needle's length after it, so from never passes the end.
    while (bytes.size() - from >= needle.size()) {
        const void* hit =
            ::memmem(bytes.data() + from, bytes.size() - from, needle.data(), needle.size());
        if (hit == nullptr) break;
        // memmem returns a pointer, so the hit is turned back into an offset from the start of the
        // whole span, not from `from`.
        const auto at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - bytes.data());
        on_match(at);
        // The next search starts one byte after the hit rather than after its end, so overlapping
        // occurrences are reported too.
        from = at + 1;
    }
}

#if defined(__SSE2__)
// Both texts in one pass: 16 positions at a time are candidates when
// their first byte and their last byte match (as in the SIMD variant of
// substring search by Mula), and only candidates are compared in full.
// Neither text can overlap itself, so every occurrence is also one of the
// split rule's non-overlapping occurrences.
template <typename OnA, typename OnB>
void find_both(std::span<const std::uint8_t> bytes, std::string_view a, std::string_view b,
               OnA on_a, OnB on_b) {
    const std::uint8_t* p = bytes.data();
    const std::size_t n = bytes.size();
    // reach is the longer text's length, so one loop bound keeps the look-ahead load for either
    // text inside the bytes.
    const std::size_t reach = std::max(a.size(), b.size());
    const __m128i a_first = _mm_set1_epi8(a.front()), a_last = _mm_set1_epi8(a.back());
    const __m128i b_first = _mm_set1_epi8(b.front()), b_last = _mm_set1_epi8(b.back());
    std::size_t i = 0;
    // Each pass tests the 16 start positions i..i+15; the bound keeps the farthest load, which
    // ends at byte i + reach + 14, inside the span.
    for (; i + 16 + reach <= n; i += 16) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i end_a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + a.size() - 1));
        const __m128i end_b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + b.size() - 1));
        unsigned ma = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(first, a_first), _mm_cmpeq_epi8(end_a, a_last))));
        unsigned mb = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(first, b_first), _mm_cmpeq_epi8(end_b, b_last))));
        // ma &= ma - 1 clears the lowest set bit, so each candidate is taken once, lowest first,
        // and __builtin_ctz gives its offset within the 16.
        for (; ma != 0; ma &= ma - 1) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(ma));
            if (std::memcmp(p + at, a.data(), a.size()) == 0) on_a(at);
        }
        for (; mb != 0; mb &= mb - 1) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mb));
            if (std::memcmp(p + at, b.data(), b.size()) == 0) on_b(at);
        }
    }
    // The last few positions, where a 16-byte look-ahead would run past the end.
    auto tail = bytes.subspan(std::min(i, n));
    // Tail offsets count from i, so i is added back; because the tail starts exactly where the
    // vector loop stopped, no position is reported twice and each text's positions stay ascending.
    find_all(tail, a, [&](std::size_t at) { on_a(i + at); });
    find_all(tail, b, [&](std::size_t at) { on_b(i + at); });
}
#else
// Without SSE2 the bytes are scanned twice, once per text, giving the same positions.
template <typename OnA, typename OnB>
void find_both(std::span<const std::uint8_t> bytes, std::string_view a, std::string_view b,
               OnA on_a, OnB on_b) {
    find_all(bytes, a, on_a);
    find_all(bytes, b, on_b);
}
#endif

}  // namespace

PackageIndex::PackageIndex(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
    // Every marker is taken to begin with the same six bytes as the SKN marker; the three letters
    // after them tell the blocks apart.
    const std::string marker_head = block_marker(Block::SKN).substr(0, 6);  // "Zodev:"
    const std::string sep = separator_text();
    std::array<std::string, kBlockCount> letters;
    for (std::size_t i = 0; i < kBlockCount; ++i)
        letters[i] = std::string(block_letters(static_cast<Block>(i)));

    // A head too close to the end to hold its letters is dropped, as is one whose letters match no
    // block; otherwise its position joins the first matching block's list, in ascending order.
    auto on_marker = [&](std::size_t at) {
        if (at + kMarkerSize > bytes_.size()) return;
        for (std::size_t i = 0; i < kBlockCount; ++i)
            if (std::memcmp(bytes_.data() + at + 6, letters[i].data(), 3) == 0) {
                blocks_[i].push_back(at);
                return;
            }
    };
    find_both(bytes_, marker_head, sep, on_marker, [&](std::size_t at) { separators_.push_back(at); });
}

std::span<const std::uint8_t> PackageIndex::split_piece(const std::vector<std::size_t>& at,
                                                        std::size_t marker_size,
                                                        std::size_t k) const {
    // Valid k runs from 1 to one more than the number of occurrences; 0 or anything beyond gives
    // an empty view.
    if (k == 0 || k > at.size() + 1) return {};
    // Example with occurrences at 10 and 30 and a 9-byte marker: piece 1 is bytes 0..9, piece 2 is
    // 19..29, and piece 3 runs from 39 to the end.
    std::size_t begin = k == 1 ? 0 : at[k - 2] + marker_size;
    std::size_t end = k - 1 < at.size() ? at[k - 1] : bytes_.size();
    return bytes_.subspan(begin, end - begin);
}

std::span<const std::uint8_t> PackageIndex::piece(Block kind, std::size_t k) const {
    return split_piece(blocks_[index(kind)], kMarkerSize, k);
}

std::span<const std::uint8_t> PackageIndex::separator_piece(std::size_t k) const {
    return split_piece(separators_, kSeparatorTextSize, k);
}

std::size_t PackageIndex::background_sound_count() const {
    // Writing M sounds leaves M + 1 BGS markers and so M + 2 pieces; dropping the leading piece
    // and the one after the closing marker gives M back, e.g. 3 sounds, 4 markers, 5 pieces, count
    // 3.
    std::size_t pieces = marker_count(Block::BGS) + 1;
    return pieces >= 2 ? pieces - 2 : 0;
}

std::optional<TourOptions> PackageIndex::options() const {
    // The options record is taken from the very end, so it does not depend on any marker being
    // found.
    if (bytes_.size() < kTourOptionsSize) return std::nullopt;
    return options_from_bytes(bytes_.subspan(bytes_.size() - kTourOptionsSize));
}

}  // namespace tour::package
