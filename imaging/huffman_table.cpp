#include "imaging/huffman_table.h"

#include <limits>

namespace tour::imaging::detail {

namespace {

constexpr int kSymbols = 257;  // 256 byte values and the reserved symbol
// Code sizes before folding: the standard's figures stop at 32, but a
// crafted picture can make a deeper tree, so every possible depth is kept.
constexpr int kMaxLength = kSymbols;

// Figure K.1: code sizes by repeatedly merging the two least frequent chains.
std::array<int, kSymbols> code_sizes(const SymbolCounts& counts) {
    std::array<std::uint64_t, kSymbols> freq{};
    for (int i = 0; i < 256; ++i) freq[i] = counts[i];
    freq[256] = 1;
    std::array<int, kSymbols> size{};
    std::array<int, kSymbols> others;
    others.fill(-1);
    for (;;) {
        // Smallest non-zero count as c1, the next as c2; "<=" picks the
        // highest symbol number among equal counts.
        int c1 = -1, c2 = -1;
        std::uint64_t v = std::numeric_limits<std::uint64_t>::max();
        for (int i = 0; i < kSymbols; ++i)
            if (freq[i] && freq[i] <= v) v = freq[i], c1 = i;
        v = std::numeric_limits<std::uint64_t>::max();
        for (int i = 0; i < kSymbols; ++i)
            if (freq[i] && freq[i] <= v && i != c1) v = freq[i], c2 = i;
        if (c2 < 0) break;
        freq[c1] += freq[c2];
        freq[c2] = 0;
        ++size[c1];
        while (others[c1] >= 0) c1 = others[c1], ++size[c1];
        others[c1] = c2;
        ++size[c2];
        while (others[c2] >= 0) c2 = others[c2], ++size[c2];
    }
    return size;
}

}  // namespace

HuffmanTable build_huffman_table(const SymbolCounts& counts) {
    std::array<int, kSymbols> size = code_sizes(counts);

    // Figure K.2: number of codes of each length.
    std::array<int, kMaxLength + 1> bits{};
    for (int i = 0; i < kSymbols; ++i)
        if (size[i]) ++bits[size[i]];

    // Figure K.3: no code longer than 16 bits.
    for (int i = kMaxLength; i > 16; --i) {
        while (bits[i] > 0) {
            int j = i - 2;
            while (bits[j] == 0) --j;
            bits[i] -= 2;
            bits[i - 1] += 1;
            bits[j + 1] += 2;
            bits[j] -= 1;
        }
    }
    // Remove the reserved symbol's code from the longest length in use.
    int longest = 16;
    while (longest > 0 && bits[longest] == 0) --longest;
    if (longest > 0) --bits[longest];

    HuffmanTable table;
    for (int i = 1; i <= 16; ++i) table.bits[i - 1] = static_cast<std::uint8_t>(bits[i]);
    // Figure K.4: symbols by code size, then by symbol number.
    for (int len = 1; len <= kMaxLength; ++len)
        for (int s = 0; s < 256; ++s)
            if (size[s] == len) table.huffval.push_back(static_cast<std::uint8_t>(s));

    // Annex C: canonical codes, in HUFFVAL order.
    std::size_t k = 0;
    std::uint32_t code = 0;
    for (int len = 1; len <= 16; ++len) {
        for (int i = 0; i < bits[len] && k < table.huffval.size(); ++i, ++k) {
            table.code[table.huffval[k]] = static_cast<std::uint16_t>(code);
            table.length[table.huffval[k]] = static_cast<std::uint8_t>(len);
            ++code;
        }
        code <<= 1;
    }
    return table;
}

}  // namespace tour::imaging::detail
