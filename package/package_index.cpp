#include "package/package_index.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tour::package {

namespace {

// The bytes are examined in windows small enough to stay in the cache
// while both texts are looked for in them: one pass over the file.
constexpr std::size_t kWindow = 256 * 1024;

// Finds every occurrence of `needle` that starts in [from, window_end),
// looking at most `needle.size() - 1` bytes past the window. Returns the
// position to continue from in the next window.
template <typename OnMatch>
std::size_t scan_window(std::span<const std::uint8_t> bytes, std::string_view needle,
                        std::size_t from, std::size_t window_end, OnMatch on_match) {
    const std::size_t limit = std::min(bytes.size(), window_end + needle.size() - 1);
    while (from < limit && limit - from >= needle.size()) {
        const void* hit = ::memmem(bytes.data() + from, limit - from, needle.data(), needle.size());
        if (hit == nullptr) break;
        std::size_t at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - bytes.data());
        on_match(at);
        from = at + needle.size();
    }
    return std::max(from, window_end);
}

}  // namespace

PackageIndex::PackageIndex(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
    const std::string marker_head = block_marker(Block::SKN).substr(0, 6);  // "Zodev:"
    const std::string sep = separator_text();
    std::array<std::string, kBlockCount> letters;
    for (std::size_t i = 0; i < kBlockCount; ++i)
        letters[i] = std::string(block_letters(static_cast<Block>(i)));

    auto on_marker = [&](std::size_t at) {
        if (at + kMarkerSize > bytes_.size()) return;
        for (std::size_t i = 0; i < kBlockCount; ++i)
            if (std::memcmp(bytes_.data() + at + 6, letters[i].data(), 3) == 0) {
                blocks_[i].push_back(at);
                return;
            }
    };
    auto on_separator = [&](std::size_t at) { separators_.push_back(at); };

    std::size_t marker_from = 0, sep_from = 0;
    for (std::size_t start = 0; start < bytes_.size(); start += kWindow) {
        std::size_t end = std::min(bytes_.size(), start + kWindow);
        marker_from = scan_window(bytes_, marker_head, marker_from, end, on_marker);
        sep_from = scan_window(bytes_, sep, sep_from, end, on_separator);
    }
}

std::span<const std::uint8_t> PackageIndex::split_piece(const std::vector<std::size_t>& at,
                                                        std::size_t marker_size,
                                                        std::size_t k) const {
    if (k == 0 || k > at.size() + 1) return {};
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
    std::size_t pieces = marker_count(Block::BGS) + 1;
    return pieces >= 2 ? pieces - 2 : 0;
}

std::optional<TourOptions> PackageIndex::options() const {
    if (bytes_.size() < kTourOptionsSize) return std::nullopt;
    return options_from_bytes(bytes_.subspan(bytes_.size() - kTourOptionsSize));
}

}  // namespace tour::package
