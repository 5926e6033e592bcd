// The stub's "config" sound: 9,082 bytes of WAVE that the platform plays.
#include <unistd.h>

#include <cstdlib>

#include "platform/media/sdl_media.h"
#include "platform/media/tests/disk_output.h"
#include "saver_files.h"

namespace tour::saverpack {
namespace {

using namespace testing;

// Checks the RIFF/WAVE header of the config sound, then plays it through SDL's disk audio driver
// and measures how long the written output is loud.
TEST(StubSound, IsAShortWaveThatPlays) {
    const auto wave = read_bytes(CONFIG_WAV);
    ASSERT_EQ(wave.size(), 9082u);
    EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wave.begin() + 8, wave.begin() + 16), "WAVEfmt ");

    // The process id in the name keeps concurrent test runs from writing the same file.
    const fs::path out = fs::temp_directory_path() / ("stub_sound_" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        // The environment is set before SdlMedia is built so SDL picks the disk driver; the block
        // ends media's life before the file is measured.
        platform::SdlMedia media;
        media.play_sound(wave);
        EXPECT_TRUE(platform::testing::wait_for_output(out, std::chrono::milliseconds(400)));  // a 0.2 s sound
    }
    const auto heard = platform::testing::measure(out);
    fs::remove(out);
    // The loud part must last 0.2 s within 0.05 s either way; the loud block count is printed on
    // failure.
    EXPECT_NEAR(heard.loud_seconds(), 0.2, 0.05) << heard.loud_blocks;
}

}  // namespace
}  // namespace tour::saverpack
