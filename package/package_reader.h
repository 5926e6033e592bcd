// Reading a compiled tour program and its companion files. The program
// file is memory-mapped and indexed once; every payload is a view into
// the mapping, so changing panorama touches only that panorama's bytes.
//
//   PackageReader tour;
//   if (auto error = tour.open(own_file()); !error.empty()) ...
//   auto picture = tour.picture(3);            // embedded or external
//   auto table = decode_hot_spot_table(tour.payload(Block::HOT, 3));
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "package/hot_spot_table.h"
#include "package/mapped_file.h"
#include "package/markers.h"
#include "package/object_file.h"
#include "package/package_index.h"
#include "platform/tour_limits.h"
#include "package/tour_options.h"

namespace tour::package {

// The most panoramas a tour holds.
using platform::kMaxPanoramas;

struct ListEntry {
    std::string name;  // the 50 bytes, trimmed
    int x = -1000;     // -1000: the panorama has no map point
    int y = 0;
};

class PackageReader {
public:
    // Opens the tour program at `program` (and, beside it, the object
    // file and, when CMP is 1, the external panorama file). Returns an
    // empty string on success, otherwise the reason: the program cannot
    // be read, it holds no options record, or its external panorama file
    // is missing or invalid.
    std::string open(const std::filesystem::path& program);

    // Indexes a program already in memory (tests, tools). `panorama_file`
    // and `object_file` stand for the companion files, empty when absent.
    std::string open_bytes(std::span<const std::uint8_t> program,
                           std::span<const std::uint8_t> panorama_file = {},
                           std::span<const std::uint8_t> object_file = {});

    const TourOptions& options() const { return options_; }
    // N from the options, limited to 0..kMaxPanoramas.
    std::size_t panorama_count() const { return count_; }
    bool shows_loading_window() const;

    // The JPEG bytes of panorama p (1-based): embedded pictures end with
    // the four lead bytes of the next separator, external ones with space
    // padding; the decoder ignores both.
    std::span<const std::uint8_t> picture(std::size_t p) const;

    // Payload of panorama p (1..N) in a per-panorama block; empty for any
    // other number.
    std::span<const std::uint8_t> payload(Block kind, std::size_t p) const {
        return p <= count_ ? index_.payload(kind, p) : std::span<const std::uint8_t>();
    }
    std::span<const std::uint8_t> single(Block kind) const { return index_.single(kind); }
    std::span<const std::uint8_t> skin() const { return single(Block::SKN); }
    std::span<const std::uint8_t> map() const { return single(Block::MAP); }
    std::span<const std::uint8_t> icon() const { return single(Block::ICO); }

    std::span<const std::uint8_t> sound(std::size_t p) const { return payload(Block::SND, p); }
    std::int32_t start_yaw(std::size_t p) const;
    std::string text(std::size_t p) const;  // trimmed
    ListEntry list_entry(std::size_t p) const;
    HotSpotTable hot_spots(std::size_t p) const {
        return decode_hot_spot_table(payload(Block::HOT, p));
    }
    std::string movie(std::size_t p) const;  // trimmed, at most 128 bytes
    // The background sound payloads: sound bytes in sound mode 0, paths
    // relative to the tour's folder ("MP3\name") in modes 1 and 2.
    std::vector<std::span<const std::uint8_t>> background_sounds() const;

    // Slots, movie points and pictures; all empty without an object file.
    const ObjectFileContent& objects() const { return objects_; }
    bool has_object_file() const { return has_objects_; }

    const PackageIndex& index() const { return index_; }

private:
    std::string index_program(std::span<const std::uint8_t> bytes);
    MappedFile program_file_, panorama_file_, object_file_;
    std::span<const std::uint8_t> panoramas_;
    PackageIndex index_;
    TourOptions options_{};
    std::size_t count_ = 0;
    ObjectFileContent objects_;
    bool has_objects_ = false;
};

}  // namespace tour::package
