// The setup package: the installer program's bytes, the 25-byte setup
// marker, then one 33,034-byte record per chunk of every packed file.
//
//   offset      size  field
//        0       255  Name           relative name, "\" separators, padded with spaces
//      255         4  Length         valid bytes in Data, 1..32,767 (int32 LE)
//      259    32,767  Data           the chunk, padded with spaces
//   33,026         4  Kind           0 program tour, 2 web tour (int32 LE)
//   33,030         4  PanoramaCount  panoramas of a web tour, else 0 (int32 LE)
//
// A file larger than one chunk is split into consecutive records of
// 32,767 bytes and a shorter last one, all with the same Name. An empty
// file has no record. The first record belongs to the tour's start file.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/tour_limits.h"

namespace tour::setup {

inline constexpr std::size_t kNameSize = 255;
inline constexpr std::size_t kChunkSize = 32767;
inline constexpr std::size_t kRecordSize = 33034;
inline constexpr std::size_t kLengthOffset = 255;
inline constexpr std::size_t kDataOffset = 259;
inline constexpr std::size_t kKindOffset = 33026;
inline constexpr std::size_t kPanoramaCountOffset = 33030;
inline constexpr std::size_t kMarkerSize = 25;
// The installer looks for the marker only this far into its own file.
inline constexpr std::uint64_t kMarkerSearchLimit = 5'000'000;
using platform::kMaxPanoramas;

inline constexpr std::int32_t kProgramTourKind = 0;
inline constexpr std::int32_t kWebTourKind = 2;

static_assert(kDataOffset + kChunkSize == kKindOffset);
static_assert(kPanoramaCountOffset + 4 == kRecordSize);

// The setup marker, joined at run time from two pieces so that no program
// that searches its own file for it holds it whole.
std::string setup_marker();

struct SetupRecord {
    std::string name;                 // as stored, trailing padding removed
    std::int32_t length = 0;          // valid bytes of data
    std::span<const std::uint8_t> data;  // the valid bytes (a view into the record)
    std::int32_t kind = 0;
    std::int32_t panorama_count = 0;
};

using RecordBytes = std::array<std::uint8_t, kRecordSize>;

// Fills `out` with one record. `name` must be at most 255 bytes and `data`
// at most 32,767 bytes (checked by the callers).
void encode_record(std::string_view name, std::span<const std::uint8_t> data, std::int32_t kind,
                   std::int32_t panorama_count, RecordBytes& out);

// Reads the fields of a record. `data` is clamped to the record; whether
// `length` is in range is for the caller to judge.
SetupRecord decode_record(std::span<const std::uint8_t, kRecordSize> bytes);

// The Name field of a record's first 255 bytes, with the trailing spaces and
// zero bytes of its padding removed.
std::string decode_name(std::span<const std::uint8_t> name_field);

}  // namespace tour::setup
