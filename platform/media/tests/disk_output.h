// Reads what SDL's disk audio driver wrote (signed 16-bit stereo frames at
// 44.1 kHz, no header) and measures it in blocks of 10 ms: a block is loud
// when its mean absolute sample is above a small threshold.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace tour::platform::testing {

inline constexpr int kBlockFrames = 441;  // 10 ms

struct Loudness {
    int loud_blocks = 0;   // blocks above the threshold
    int first = -1;        // first loud block, -1 when none
    int last = -1;         // last loud block
    int total_blocks = 0;
    double span_seconds() const { return first < 0 ? 0 : (last - first + 1) / 100.0; }
    double loud_seconds() const { return loud_blocks / 100.0; }
};

inline Loudness measure(const std::filesystem::path& raw, int threshold = 200) {
    std::ifstream in(raw, std::ios::binary);
    std::vector<std::int16_t> block(kBlockFrames * 2);
    Loudness l;
    while (in.read(reinterpret_cast<char*>(block.data()), std::streamsize(block.size() * 2))) {
        long long sum = 0;
        for (std::int16_t s : block) sum += std::abs(int(s));
        if (sum / static_cast<long long>(block.size()) > threshold) {
            if (l.first < 0) l.first = l.total_blocks;
            l.last = l.total_blocks;
            ++l.loud_blocks;
        }
        ++l.total_blocks;
    }
    return l;
}

}  // namespace tour::platform::testing
