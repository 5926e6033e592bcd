// The 1436-byte hot-spot table of one panorama, as the tour carries it:
//
//   7 x entry (204 bytes): column, rowFromBottom, yaw, target (int32),
//                          name (40 bytes), arrow (int32),
//                          3 x way: name (40 bytes), target, yaw (int32)
//   pitch (float32), compass (int32)
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tour::package {

inline constexpr std::size_t kHotSpotsPerPanorama = 7;
inline constexpr std::size_t kWaysPerHotSpot = 3;
inline constexpr std::size_t kHotSpotNameSize = 40;
inline constexpr std::size_t kHotSpotEntrySize = 204;
inline constexpr std::size_t kHotSpotTableSize = 1436;

struct HotSpotWayRecord {
    std::string name;  // file name of the target panorama
    std::int32_t target = 0;
    std::int32_t yaw = 0;
};

struct HotSpotRecord {
    std::int32_t column = 0;  // 0 = empty slot
    std::int32_t row_from_bottom = 0;
    std::int32_t yaw = 0;
    std::int32_t target = 0;
    std::string name;
    std::int32_t arrow = 0;
    std::array<HotSpotWayRecord, kWaysPerHotSpot> ways;
};

struct HotSpotTable {
    std::array<HotSpotRecord, kHotSpotsPerPanorama> spots;
    float pitch = 0;
    std::int32_t compass = 0;
};

// Text fields are padded with zero bytes.
std::array<std::uint8_t, kHotSpotTableSize> encode_hot_spot_table(const HotSpotTable& table);

// Reads a table; missing bytes (a short or empty payload) read as zeros.
HotSpotTable decode_hot_spot_table(std::span<const std::uint8_t> bytes);

}  // namespace tour::package
