// Sounds played for real through SDL's disk audio driver, which writes what
// would reach the loudspeaker into a file.
#include "platform/sound_clip.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace tour::platform {
namespace {

// Writes the low byte first, as WAVE files are little-endian.
void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
// The low 16 bits go first.
void put32(std::vector<std::uint8_t>& out, unsigned v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A 16-bit mono WAVE file of a 440 Hz tone.
std::vector<std::uint8_t> tone(int samples, int rate = 22050) {
    std::vector<std::uint8_t> w;
    for (char c : std::string("RIFF")) w.push_back(c);
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk and
    // 8 of the data header make 36, plus the samples.
    put32(w, 36 + samples * 2);
    for (char c : std::string("WAVEfmt ")) w.push_back(c);
    // The fmt chunk body is 16 bytes: PCM format 1, one channel, the rate, the byte rate (rate
    // times 2 for 16-bit mono), block size 2 and 16 bits.
    put32(w, 16);
    put16(w, 1);
    put16(w, 1);
    put32(w, rate);
    put32(w, rate * 2);
    put16(w, 2);
    put16(w, 16);
    for (char c : std::string("data")) w.push_back(c);
    put32(w, samples * 2);
    for (int i = 0; i < samples; ++i)
        put16(w, static_cast<std::uint16_t>(std::lround(12000 * std::sin(2 * 3.14159265 * 440 * i / rate))));
    return w;
}

TEST(SoundClip, PlaysTheWaveToTheAudioOutput) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("sound_clip_" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    // 4410 samples at 22050 Hz last 0.2 s.
    const auto wave = tone(4410);  // 0.2 s
    {
        SoundClip clip;
        ASSERT_TRUE(clip.play(wave));
        EXPECT_TRUE(clip.playing());
        // Waits at most 5 s for the clip to end.
        clip.wait(std::chrono::seconds(5));
        EXPECT_FALSE(clip.playing());
    }
    std::ifstream f(out, std::ios::binary);
    std::vector<char> raw{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::filesystem::remove(out);
    // 44.1 kHz, 16-bit stereo: the tone fills 0.2 s of loud samples.
    int loud = 0;
    // Reads the output as little-endian 16-bit samples; a trailing odd byte is skipped.
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
        const auto s = static_cast<std::int16_t>(static_cast<std::uint8_t>(raw[i]) | (static_cast<std::uint8_t>(raw[i + 1]) << 8));
        // 4000 is about a third of the 12000 peak, so most of each sine period counts as loud.
        if (std::abs(s) > 4000) ++loud;
    }
    // 0.2 s of 44.1 kHz stereo is 8820 samples; the limit of 4410 asks for more than half of them
    // to be loud.
    EXPECT_GT(loud, 44100 * 2 / 10 / 2);
}

TEST(SoundClip, WithoutAudioNothingPlays) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundClip clip;
    // When the audio driver cannot be opened, play fails and nothing is reported as playing.
    EXPECT_FALSE(clip.play(tone(100)));
    EXPECT_FALSE(clip.playing());
    // Waiting with nothing playing returns instead of blocking.
    clip.wait(std::chrono::seconds(1));
}

TEST(SoundClip, BytesThatAreNoSoundAreRefused) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SoundClip clip;
    // 500 bytes of one letter are not a WAVE file, so play refuses them.
    const std::vector<std::uint8_t> junk(500, 0x41);
    EXPECT_FALSE(clip.play(junk));
    EXPECT_FALSE(clip.playing());
}

}  // namespace
}  // namespace tour::platform
