// Reads what SDL's disk audio driver wrote (signed 16-bit stereo frames at
// 44.1 kHz, no header) and measures it in blocks of 10 ms: a block is loud
// when its mean absolute sample is above a small threshold. Also waits for
// the driver to have written a given length of sound.
#pragma once
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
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

// Waits until the output file has received `audio` more sound than it
// held when called, at most 8 s; false when it did not. The disk driver
// writes at its own pace, slower than the clock on a busy machine: waiting
// for the output itself keeps a test exact however slow that is.
inline bool wait_for_output(const std::filesystem::path& raw, std::chrono::milliseconds audio) {
    using namespace std::chrono_literals;
    constexpr std::uintmax_t kBytesPerSecond = 44100 * 4;  // 16-bit stereo
    const auto size = [&] {
        std::error_code ec;
        const std::uintmax_t n = std::filesystem::file_size(raw, ec);
        return ec ? std::uintmax_t{0} : n;
    };
    const std::uintmax_t target = size() + kBytesPerSecond * static_cast<std::uintmax_t>(audio.count()) / 1000;
    const auto end = std::chrono::steady_clock::now() + 8000ms;
    while (size() < target && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
    return size() >= target;
}

}  // namespace tour::platform::testing
