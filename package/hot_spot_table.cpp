/*
 * Converts a panorama's hot-spot table between its struct form and the fixed 1436-byte
 * little-endian layout, using the same offsets in both directions. Entry i starts at i*204: four
 * int32 values, the name at +16, the arrow at +56, and three 48-byte ways from +60. Pitch and
 * compass follow at 1428 and 1432. When decoding, text views are clipped to the input, so a short
 * payload gives empty names instead of reads past its end.
 */
#include "package/hot_spot_table.h"

#include <algorithm>

#include "platform/byte_order.h"
#include "package/fixed_text.h"

namespace tour::package {

namespace {

constexpr std::size_t kWaySize = kHotSpotNameSize + 8;
constexpr std::size_t kFirstWay = 16 + kHotSpotNameSize + 4;
// These asserts make a change to one size constant that does not fit the others fail at compile
// time.
static_assert(kFirstWay + kWaysPerHotSpot * kWaySize == kHotSpotEntrySize);
static_assert(kHotSpotsPerPanorama * kHotSpotEntrySize + 8 == kHotSpotTableSize);

// A view of `size` bytes at `at`, cut to what the input holds.
std::span<const std::uint8_t> field(std::span<const std::uint8_t> in, std::size_t at,
                                    std::size_t size) {
    // An offset past the end gives an empty view, which trims to an empty name.
    if (at >= in.size()) return {};
    return in.subspan(at, std::min(size, in.size() - at));
}

}  // namespace

std::array<std::uint8_t, kHotSpotTableSize> encode_hot_spot_table(const HotSpotTable& table) {
    std::array<std::uint8_t, kHotSpotTableSize> out{};
    std::span<std::uint8_t> o(out);
    for (std::size_t i = 0; i < kHotSpotsPerPanorama; ++i) {
        const auto& s = table.spots[i];
        std::size_t at = i * kHotSpotEntrySize;
        platform::put_i32(o, at, s.column);
        platform::put_i32(o, at + 4, s.row_from_bottom);
        platform::put_i32(o, at + 8, s.yaw);
        platform::put_i32(o, at + 12, s.target);
        // Names are cut at 40 bytes and padded with zero bytes, so a full 40-byte name has no
        // terminating zero.
        put_text(o.subspan(at + 16, kHotSpotNameSize), s.name, '\0');
        platform::put_i32(o, at + 16 + kHotSpotNameSize, s.arrow);
        for (std::size_t w = 0; w < kWaysPerHotSpot; ++w) {
            // For example, spot 2, way 1 starts at 2*204 + 60 + 48 = 516.
            std::size_t wat = at + kFirstWay + w * kWaySize;
            put_text(o.subspan(wat, kHotSpotNameSize), s.ways[w].name, '\0');
            platform::put_i32(o, wat + kHotSpotNameSize, s.ways[w].target);
            platform::put_i32(o, wat + kHotSpotNameSize + 4, s.ways[w].yaw);
        }
    }
    // Pitch is stored as the bit pattern of the float.
    platform::put_f32(o, kHotSpotsPerPanorama * kHotSpotEntrySize, table.pitch);
    platform::put_i32(o, kHotSpotsPerPanorama * kHotSpotEntrySize + 4, table.compass);
    return out;
}

HotSpotTable decode_hot_spot_table(std::span<const std::uint8_t> in) {
    HotSpotTable t;
    for (std::size_t i = 0; i < kHotSpotsPerPanorama; ++i) {
        auto& s = t.spots[i];
        std::size_t at = i * kHotSpotEntrySize;
        s.column = platform::get_i32(in, at);
        s.row_from_bottom = platform::get_i32(in, at + 4);
        s.yaw = platform::get_i32(in, at + 8);
        s.target = platform::get_i32(in, at + 12);
        // Names come back without leading or trailing spaces and zero bytes.
        s.name = trimmed_text(field(in, at + 16, kHotSpotNameSize));
        s.arrow = platform::get_i32(in, at + 16 + kHotSpotNameSize);
        for (std::size_t w = 0; w < kWaysPerHotSpot; ++w) {
            std::size_t wat = at + kFirstWay + w * kWaySize;
            s.ways[w].name = trimmed_text(field(in, wat, kHotSpotNameSize));
            s.ways[w].target = platform::get_i32(in, wat + kHotSpotNameSize);
            s.ways[w].yaw = platform::get_i32(in, wat + kHotSpotNameSize + 4);
        }
    }
    t.pitch = platform::get_f32(in, kHotSpotsPerPanorama * kHotSpotEntrySize);
    t.compass = platform::get_i32(in, kHotSpotsPerPanorama * kHotSpotEntrySize + 4);
    return t;
}

}  // namespace tour::package
