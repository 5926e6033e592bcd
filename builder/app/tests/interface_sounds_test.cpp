// The builder's interface sounds reach the loudspeaker: played through the
// program's media control as the builder wires it, with SDL's disk audio
// driver writing what would be heard into a file.
#include <gtest/gtest.h>

#include <chrono>
#include <unistd.h>

#include "builder/app/interface_sounds.h"
#include "builder/editing/builder_model.h"
#include "platform/media/sdl_media.h"
#include "platform/media/tests/disk_output.h"

namespace tour::builder {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Plays `cues` (after switching the sounds on when `unmute`) and measures
// what reached the disk output.
platform::testing::Loudness heard(bool unmute, std::initializer_list<Cue> cues) {
    const fs::path output = fs::temp_directory_path() / ("builder_sounds_" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
        platform::SdlMedia media;
        InterfaceSounds sounds(media_wave_player(media));
        BuilderModel model(sounds, {fs::temp_directory_path(), {}});
        if (unmute) model.set_sounds_muted(false);
        for (Cue cue : cues) {
            model.play(cue);
            if (unmute) platform::testing::wait_for_output(output, 400ms);
        }
    }
    auto loudness = platform::testing::measure(output);
    fs::remove(output);
    return loudness;
}

TEST(InterfaceSoundsHeard, SwitchedOnTheCuesSoundAndMutedNothingDoes) {
    const auto on = heard(true, {Cue::Name, Cue::Config});
    // COMBO (switching on, 0.08 s) with NAME (0.26 s), then CONFIG (0.2 s).
    EXPECT_GT(on.loud_seconds(), 0.35) << on.loud_blocks;
    EXPECT_LT(on.loud_seconds(), 0.7) << on.loud_blocks;

    const auto off = heard(false, {Cue::Name, Cue::Config});
    EXPECT_EQ(off.loud_blocks, 0) << "the builder starts with its sounds off";
}

}  // namespace
}  // namespace tour::builder
