// The programs the builder carries inside itself as data: number 0 is the
// tour player, whose bytes every compiled tour starts with.
#pragma once
#include <cstdint>
#include <span>

namespace tour::builder {

inline constexpr int kTourPlayer = 0;

// The bytes of carried program `n`; empty for a number that has none.
std::span<const std::uint8_t> carried_program(int n);

}  // namespace tour::builder
