// The external panorama file (".spe") of a tour compiled with CMP = 1:
//
//   header (16,484 bytes): signature field (96: the 55-byte signature and
//          41 spaces), 2048 arbitrary int32, S (int32, the largest picture
//          size), 2048 arbitrary int32
//   N slots of exactly S bytes: picture p, padded with spaces
//   the header again
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "package/byte_sink.h"
#include "package/payload.h"

namespace tour::package {

inline constexpr std::size_t kPanoramaHeaderSize = 16484;
inline constexpr std::size_t kSignatureFieldSize = 96;
inline constexpr std::size_t kSignatureCompared = 50;
inline constexpr std::size_t kSlotSizeAt = kSignatureFieldSize + 2048 * 4;

// The 55-byte signature.
std::string_view panorama_file_signature();

// A header for slots of `slot_size` bytes, its arbitrary areas from `random`.
std::array<std::uint8_t, kPanoramaHeaderSize> panorama_file_header(std::uint32_t slot_size,
                                                                   std::mt19937& random);

// Writes header, the pictures padded to `slot_size`, header. Every
// picture must be at most `slot_size` bytes (and must not change while it
// is written). Returns an empty string on success, otherwise the reason.
std::string write_panorama_file(ByteSink& sink, std::span<const Payload> pictures,
                                std::uint32_t slot_size, std::mt19937& random);

// The slot size S of a valid file: the first 50 signature bytes match and
// S is positive; nullopt otherwise.
std::optional<std::uint32_t> panorama_slot_size(std::span<const std::uint8_t> file);

// Slot p (1-based) of a valid file: S bytes at 16,484 + (p - 1) x S; empty
// when the file is invalid or does not hold that slot.
std::span<const std::uint8_t> panorama_slot(std::span<const std::uint8_t> file, std::size_t p);

}  // namespace tour::package
