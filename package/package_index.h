// The positions of every block marker and panorama separator in a tour
// program, found in one pass over its bytes. A payload is then a view
// into those bytes, cut by the split rules of the format: splitting at
// every occurrence of a marker, piece 1 is everything before the first
// occurrence, piece k everything between occurrences k-1 and k, and the
// last piece runs to the end of the file.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "package/markers.h"
#include "package/tour_options.h"

namespace tour::package {

class PackageIndex {
public:
    PackageIndex() = default;
    explicit PackageIndex(std::span<const std::uint8_t> bytes);

    std::span<const std::uint8_t> bytes() const { return bytes_; }

    // Piece k (1-based) of the split at the marker of `kind`; empty when
    // there is no such piece.
    std::span<const std::uint8_t> piece(Block kind, std::size_t k) const;
    // Piece k of the split at the panorama separator text.
    std::span<const std::uint8_t> separator_piece(std::size_t k) const;

    // Payload of panorama p (1-based) in a per-panorama block: piece p + 1.
    std::span<const std::uint8_t> payload(Block kind, std::size_t p) const {
        return p == 0 ? std::span<const std::uint8_t>() : piece(kind, p + 1);
    }
    // Payload of a single block (SKN, MAP, ICO): piece 2.
    std::span<const std::uint8_t> single(Block kind) const { return piece(kind, 2); }
    // Picture of embedded panorama p: piece p + 1 at the separator text.
    std::span<const std::uint8_t> embedded_panorama(std::size_t p) const {
        return p == 0 ? std::span<const std::uint8_t>() : separator_piece(p + 1);
    }

    std::size_t marker_count(Block kind) const { return blocks_[index(kind)].size(); }
    std::size_t separator_count() const { return separators_.size(); }
    // Pieces at "Zodev:BGS" minus 2 (never below 0).
    std::size_t background_sound_count() const;

    // The last 3216 bytes; nullopt when the file is shorter.
    std::optional<TourOptions> options() const;

private:
    static std::size_t index(Block kind) { return static_cast<std::size_t>(kind); }
    std::span<const std::uint8_t> split_piece(const std::vector<std::size_t>& at,
                                              std::size_t marker_size, std::size_t k) const;
    std::span<const std::uint8_t> bytes_;
    std::array<std::vector<std::size_t>, kBlockCount> blocks_;
    std::vector<std::size_t> separators_;
};

}  // namespace tour::package
