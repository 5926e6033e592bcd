// Huffman tables optimised for one picture: symbol counts in, the BITS and
// HUFFVAL lists of a DHT segment and each symbol's code out.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace tour::imaging::detail {

using SymbolCounts = std::array<std::uint64_t, 256>;

struct HuffmanTable {
    std::array<std::uint8_t, 16> bits{};    // bits[i]: number of codes of length i + 1
    std::vector<std::uint8_t> huffval;      // symbols in code order
    std::array<std::uint16_t, 256> code{};  // code of each symbol
    std::array<std::uint8_t, 256> length{}; // its length; 0: the symbol has no code
};

// ITU-T T.81 Annex K.2 (Figures K.1 to K.3) with a reserved symbol 256 of
// count 1, so that no code consists of 1 bits only; among equal counts the
// higher symbol number is merged first. Codes are then assigned canonically
// (Annex C).
HuffmanTable build_huffman_table(const SymbolCounts& counts);

}  // namespace tour::imaging::detail
