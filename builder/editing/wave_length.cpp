/*
 * Measures a WAVE sound by walking its RIFF chunk list, taking the byte rate from the "fmt " chunk
 * and the size of the "data" chunk, then dividing one by the other. Anything without the RIFF/WAVE
 * header, with no data chunk, or with data before any fmt chunk gives 0.
 */
#include "builder/editing/wave_length.h"

#include <algorithm>
#include <string_view>

namespace tour::builder {

namespace {

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

bool tag_at(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return at + 4 <= b.size() && std::equal(tag.begin(), tag.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

int wave_length_ms(std::span<const std::uint8_t> wave) {
    // "RIFF" must open the file and "WAVE" must sit at byte 8; the chunk list starts at byte 12.
    if (!tag_at(wave, 0, "RIFF") || !tag_at(wave, 8, "WAVE")) return 0;
    std::uint32_t byte_rate = 0;
    // Chunks follow one another: tag, 32-bit size, data padded to even.
    for (std::size_t at = 12; at + 8 <= wave.size();) {
        const std::uint64_t size = le32(wave, at + 4);
        // The byte rate lies 8 bytes into the fmt payload, i.e. 16 bytes after the chunk's tag.
        if (tag_at(wave, at, "fmt ") && size >= 16 && at + 16 <= wave.size()) byte_rate = le32(wave, at + 16);
        if (tag_at(wave, at, "data")) {
            // A data chunk met before any fmt chunk has no rate to divide by.
            if (byte_rate == 0) return 0;
            // A truncated data chunk counts only the bytes actually present after its 8-byte
            // header.
            const std::uint64_t bytes = std::min<std::uint64_t>(size, wave.size() - at - 8);
            // For example, 88200 data bytes at 44100 bytes per second give 88200 * 1000 / 44100 =
            // 2000 ms.
            return static_cast<int>(bytes * 1000 / byte_rate);
        }
        // Odd-sized chunks are followed by one pad byte. The 64-bit size keeps this sum from
        // wrapping on a huge declared size, which then just ends the loop.
        at += 8 + size + (size & 1);
    }
    return 0;
}

}  // namespace tour::builder
