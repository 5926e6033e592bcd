// Writes a compiled tour program: the player's bytes, then the blocks in
// their fixed order, then the options record as the last 3216 bytes.
//
//   player | SKN skin SKN | [sep pic]*N sep (only when CMP is 0)
//   | (SND sound)*N SND | (BGS sound)*M BGS | (YAW i32)*N YAW
//   | (HOM text300)*N HOM | (LST name50 pos32)*N LST | MAP map MAP
//   | (LOP i32)*N LOP | (HOT table1436)*N HOT | (AVI name)*N AVI
//   | ICO icon ICO | NAM options3216
//
// No lengths are stored: a payload ends where the next occurrence of its
// own marker begins.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "package/byte_sink.h"
#include "package/hot_spot_table.h"
#include "package/payload.h"
#include "package/tour_options.h"

namespace tour::package {

inline constexpr std::size_t kPanoramaTextSize = 300;
inline constexpr std::size_t kPanoramaNameSize = 50;
inline constexpr std::size_t kListEntrySize = kPanoramaNameSize + 4;

// The map position of a list entry: x in the low 16 bits, y in the high.
inline std::uint32_t map_position(int x, int y) {
    return (static_cast<std::uint32_t>(y) & 0xFFFF) << 16 | (static_cast<std::uint32_t>(x) & 0xFFFF);
}

struct PanoramaBlocks {
    Payload picture;  // written only when the tour keeps its panoramas inside (CMP 0)
    Payload sound;
    std::int32_t start_yaw = 0;
    std::string text;  // the 300-byte panorama text
    std::string name;  // the 50-byte list name
    std::uint32_t map_position = 0;
    std::int32_t loop = 0;
    std::array<std::uint8_t, kHotSpotTableSize> hot_spots{};
    std::string movie;  // file name of the panorama's movie, empty when none
};

struct TourProgram {
    std::span<const std::uint8_t> player;
    Payload skin;
    std::vector<PanoramaBlocks> panoramas;
    std::vector<Payload> background_sounds;
    Payload map;
    Payload icon;
    // CMP decides whether the pictures are written; LDD = 1 turns the
    // player's loading-window word into "this".
    TourOptions options{};
};

// Returns an empty string on success, otherwise the reason.
std::string write_tour_program(ByteSink& sink, const TourProgram& tour);

}  // namespace tour::package
