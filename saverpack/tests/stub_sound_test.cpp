// The stub's "config" sound: 9,082 bytes of WAVE that the platform plays.
#include <unistd.h>

#include <cstdlib>

#include "platform/sound_clip.h"
#include "saver_files.h"

namespace tour::saverpack {
namespace {

using namespace testing;

TEST(StubSound, IsAShortWaveThatPlays) {
    const auto wave = read_bytes(CONFIG_WAV);
    ASSERT_EQ(wave.size(), 9082u);
    EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wave.begin() + 8, wave.begin() + 16), "WAVEfmt ");

    const fs::path out = fs::temp_directory_path() / ("stub_sound_" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        platform::SoundClip clip;
        ASSERT_TRUE(clip.play(wave));
        clip.wait(std::chrono::seconds(5));
    }
    const auto raw = read_bytes(out);
    fs::remove(out);
    int loud = 0;
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2)
        if (std::abs(static_cast<std::int16_t>(raw[i] | (raw[i + 1] << 8))) > 3000) ++loud;
    EXPECT_GT(loud, 1000);
}

}  // namespace
}  // namespace tour::saverpack
