/*
 * Checks that wave_length_ms derives a wave's length in milliseconds from the size of its data
 * chunk and the byte rate in its header, counting only the bytes actually present, and gives 0 for
 * bytes that do not form such a wave.
 */
#include "builder/editing/wave_length.h"

#include <gtest/gtest.h>

#include <vector>

#include "assets/art/file_formats.h"

namespace tour::builder {
namespace {

TEST(WaveLength, IsTheDataChunkAtTheByteRate) {
    const std::vector<std::int16_t> samples(11025, 0);
    const auto wave = art::wav_mono16(samples, 22050);
    // 11025 mono 16-bit samples make 22050 data bytes. At 22050 Hz the rate is 44100 bytes a
    // second, which gives 500 ms.
    EXPECT_EQ(wave_length_ms(wave), 500);
    // A cut file counts the bytes that are there.
    EXPECT_EQ(wave_length_ms(std::span(wave).first(44 + 2205 * 2)), 100);
}

TEST(WaveLength, OtherBytesHaveNoLength) {
    const std::vector<std::uint8_t> cases[] = {
        {},
        {'R', 'I', 'F', 'F'},
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'd', 'a', 't', 'a', 4, 0, 0, 0, 1, 2, 3, 4},
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'j', 'u', 'n', 'k', 0xFF, 0xFF, 0xFF, 0xFF},
    };
    // None of these has both a format and a data chunk whole: empty bytes, a bare header, a data
    // chunk with no format chunk to give a rate, and an unknown chunk whose size runs past the
    // end. All give 0.
    for (const auto& bytes : cases) EXPECT_EQ(wave_length_ms(bytes), 0);
}

}  // namespace
}  // namespace tour::builder
