// The sound preview reaches the loudspeaker: a wave file played through
// the program's media control, with SDL's disk audio driver writing what
// would be heard into a file.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <unistd.h>

#include "assets/assets.h"
#include "builder/app/sound_preview.h"
#include "builder/editing/feedback.h"
#include "platform/media/sdl_media.h"
#include "platform/media/tests/disk_output.h"

namespace tour::builder {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(SoundPreviewHeard, AWaveFilePlaysWholeAndWhatIsNoSoundIsRefused) {
    // The process id in both names keeps test runs in parallel from sharing temporary files.
    const std::string id = std::to_string(::getpid());
    const fs::path output = fs::temp_directory_path() / ("builder_preview_" + id + ".raw");
    const fs::path wave = fs::temp_directory_path() / ("builder_preview_" + id + ".wav");
    const auto bytes = assets::find(cue_resource(Cue::Name));  // 0.26 s
    ASSERT_FALSE(bytes.empty());
    std::ofstream(wave, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
        // SdlMedia is made after the environment selects the disk driver, and it lives only inside
        // this block. It is therefore destroyed, and its output finished, before the file is
        // measured.
        platform::SdlMedia media;
        EXPECT_TRUE(PlaySoundPreview(media, wave, 1000));
        EXPECT_EQ(media.send("STATUS MP3 MODE").reply, "playing");
        // Gives the 0.26 s cue time to reach the output file before the refused preview is tried.
        platform::testing::wait_for_output(output, 600ms);
        EXPECT_FALSE(PlaySoundPreview(media, wave.parent_path() / "missing.wav", 1000));
        EXPECT_FALSE(media.send("STATUS MP3 MODE").done()) << "the refused preview left nothing open";
    }
    const auto heard = platform::testing::measure(output);
    fs::remove(output);
    fs::remove(wave);
    // The bounds bracket the 0.26 s cue, so the check passes only if the whole file played,
    // neither cut short nor repeated.
    EXPECT_GT(heard.loud_seconds(), 0.18) << heard.loud_blocks;
    EXPECT_LT(heard.loud_seconds(), 0.4) << heard.loud_blocks;
}

}  // namespace
}  // namespace tour::builder
