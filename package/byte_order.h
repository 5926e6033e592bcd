// Little-endian 32-bit values at any byte position of a record.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace tour::package {

inline void put_i32(std::span<std::uint8_t> out, std::size_t at, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

inline void put_f32(std::span<std::uint8_t> out, std::size_t at, float v) {
    put_i32(out, at, std::bit_cast<std::int32_t>(v));
}

// Reads 4 bytes at `at`; bytes beyond the span read as zero.
inline std::int32_t get_i32(std::span<const std::uint8_t> in, std::size_t at) {
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i)
        if (at + i < in.size()) u |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

inline float get_f32(std::span<const std::uint8_t> in, std::size_t at) {
    return std::bit_cast<float>(get_i32(in, at));
}

}  // namespace tour::package
