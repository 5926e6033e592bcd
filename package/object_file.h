// The object file (".spd") beside a compiled tour:
//
//   header (70 bytes: "MZp", 00 00 08 0F 2B 12 FF, 50-byte notice,
//           01 FA 04 00 00 FE FC 07 00 00)
//   for each panorama: 10 x object slot (5615 bytes), 10 x movie point (12)
//   "QL_OBJECT"
//   for each panorama and slot: piece, "QL_OBJECT"
//   10,000 arbitrary bytes
//
// Object slot: path (255), name (40), text (300), long text (5000), then
// icon, tour, panorama, x, y (int32). A piece is the object's picture
// (a ".jpg" object) or a single space.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "package/byte_sink.h"
#include "package/payload.h"

namespace tour::package {

inline constexpr std::size_t kObjectsPerPanorama = 10;
inline constexpr std::size_t kObjectHeaderSize = 70;
inline constexpr std::size_t kObjectSlotSize = 5615;
inline constexpr std::size_t kMoviePointSize = 12;
inline constexpr std::size_t kObjectTrailerSize = 10000;
// A piece longer than this is a picture.
inline constexpr std::size_t kObjectPictureMinimum = 1000;

struct ObjectSlotRecord {
    bool empty = true;  // an empty slot is stored as zeros after "\OBJ\"
    std::string path;   // "\OBJ\" + file name, or the web address after "\OBJ\"
    std::string name;
    std::string text;
    std::string long_text;
    std::int32_t icon = 0;
    std::int32_t tour = 0;      // linked tour number of a program object
    std::int32_t panorama = 0;  // linked panorama number of a program object
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct MoviePointRecord {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t zoom = 0;
};

struct PanoramaObjects {
    std::array<ObjectSlotRecord, kObjectsPerPanorama> slots;
    std::array<MoviePointRecord, kObjectsPerPanorama> movie_points;
    std::array<Payload, kObjectsPerPanorama> pieces;  // written as given
};

std::array<std::uint8_t, kObjectSlotSize> encode_object_slot(const ObjectSlotRecord& slot);
ObjectSlotRecord decode_object_slot(std::span<const std::uint8_t> bytes);

// Returns an empty string on success, otherwise the reason.
std::string write_object_file(ByteSink& sink, std::span<const PanoramaObjects> panoramas,
                              std::mt19937& random);

// What a player reads back: slots, movie points and the picture bytes
// (empty unless longer than 1000 bytes) of every panorama.
struct ObjectFileContent {
    struct Panorama {
        std::array<ObjectSlotRecord, kObjectsPerPanorama> slots;
        std::array<MoviePointRecord, kObjectsPerPanorama> movie_points;
        std::array<std::span<const std::uint8_t>, kObjectsPerPanorama> pictures;
    };
    std::vector<Panorama> panoramas;
};

// Reads `panorama_count` panoramas; a short or damaged file gives empty
// slots where its bytes end. The pictures are views into `bytes`.
ObjectFileContent read_object_file(std::span<const std::uint8_t> bytes, std::size_t panorama_count);

}  // namespace tour::package
