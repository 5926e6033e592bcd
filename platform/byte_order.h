// Little-endian integers and floats at any byte position of a stored
// record: the one rule every layout of the system (package blocks, setup
// records, bitmap headers) reads and writes with. Reads beyond the end of
// the bytes see zeros, so a short record never reads out of bounds.
#pragma once
#include <bit>
#include <cstdint>
#include <span>

namespace tour::platform {

// The `count` bytes at `at` (at most 4), least significant first.
inline std::uint32_t get_le(std::span<const std::uint8_t> in, std::size_t at, std::size_t count) {
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (at + i < in.size()) u |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
    return u;
}

inline std::uint32_t get_u32(std::span<const std::uint8_t> in, std::size_t at) { return get_le(in, at, 4); }

inline std::int32_t get_i32(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::int32_t>(get_u32(in, at));
}

inline float get_f32(std::span<const std::uint8_t> in, std::size_t at) {
    return std::bit_cast<float>(get_u32(in, at));
}

inline std::uint16_t get_u16(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::uint16_t>(get_le(in, at, 2));
}

inline void put_i32(std::span<std::uint8_t> out, std::size_t at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

inline void put_f32(std::span<std::uint8_t> out, std::size_t at, float v) {
    put_i32(out, at, std::bit_cast<std::int32_t>(v));
}

}  // namespace tour::platform
