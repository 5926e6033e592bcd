// Real sound through SDL's disk audio driver: every test plays into a raw
// file of its own and measures what arrived there.
#include "platform/media/sdl_media.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/media/recording_media.h"
#include "platform/media/tests/disk_output.h"

namespace tour::platform {
namespace {

using namespace std::chrono_literals;
using Outcome = MediaResult::Outcome;
namespace fs = std::filesystem;

// The folder of test sounds, taken from the TEST_SOUNDS_DIR macro.
const fs::path kSounds = TEST_SOUNDS_DIR;

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts the path between double quotes, the form in which the Open commands below carry file names.
std::string quoted(const fs::path& p) {
    std::string q(1, '"');
    q += p.string();
    q += '"';
    return q;
}

// Each test gets its own raw output file and a fresh SdlMedia aimed at SDL's disk driver.
class DiskSound : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id plus test name keeps files apart across tests and runs: pid 4321 gives
        // media_4321_AWaveSoundPlaysOnceForItsLength.raw in the temp folder.
        output_ = fs::temp_directory_path() / ("media_" + std::to_string(::getpid()) + "_" + info->name() + ".raw");
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        // Both variables are set before this SdlMedia is made, so it picks up the disk driver and
        // this test's file.
        media_ = std::make_unique<SdlMedia>();
    }
    void TearDown() override { fs::remove(output_); }

    // Ends the output and measures it.
    testing::Loudness finish() {
        // The SdlMedia is destroyed before measuring, so no more sound can reach the file while it
        // is read.
        media_.reset();
        return testing::measure(output_);
    }

    // Waits until `alias` reports "stopped" (at most `limit`).
    void wait_until_stopped(const char* alias, std::chrono::milliseconds limit = 8000ms) {
        // Polls every 20 ms, so the default 8 s limit allows about 400 status queries.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (media_->send(std::string("STATUS ") + alias + " MODE").reply == "stopped") return;
            std::this_thread::sleep_for(20ms);
        }
        // ADD_FAILURE records the timeout without stopping the test, so its measurement still
        // runs.
        ADD_FAILURE() << alias << " still sounds after " << limit.count() << " ms";
    }

    // Waits until the output has received `audio` more sound (at most 8 s).
    void wait_for_output(std::chrono::milliseconds audio) {
        // EXPECT rather than ASSERT: a timeout is reported and the test goes on to finish.
        EXPECT_TRUE(testing::wait_for_output(output_, audio))
            << "the output did not receive " << audio.count() << " ms of sound in 8 s";
    }

    // Tests use only the MediaControl members; media_ itself is needed by finish to destroy the
    // object.
    MediaControl& media() { return *media_; }

    fs::path output_;
    // Held by pointer so finish can end the output before the test ends.
    std::unique_ptr<SdlMedia> media_;
};

TEST_F(DiskSound, AWaveSoundPlaysOnceForItsLength) {
    ASSERT_TRUE(media().send("Open " + quoted(kSounds / "tone.wav") + " Type waveaudio Alias WAVE").done());
    ASSERT_TRUE(media().send("Play WAVE").done());
    // The mode must read "playing" straight after Play, before any sound has been checked.
    EXPECT_EQ(media().send("STATUS WAVE MODE").reply, "playing");
    wait_until_stopped("WAVE");
    const auto out = finish();
    // Both the span and the loud time must come to half a second within 40 ms: the tone played
    // once and whole.
    EXPECT_NEAR(out.span_seconds(), 0.5, 0.04);
    EXPECT_NEAR(out.loud_seconds(), 0.5, 0.04);
}

TEST_F(DiskSound, AnMp3TrackFromMemoryPlaysForItsLength) {
    const auto mp3 = read_bytes(kSounds / "tone.mp3");
    // A missing or truncated file fails here instead of showing up later as a playback failure.
    ASSERT_GT(mp3.size(), 1000u);
    // The bytes are registered under a name that the Open below uses in place of a file path.
    media().provide("mem:track", mp3);
    ASSERT_TRUE(media().send("Open \"mem:track\" Type MpegVideo Alias MP3").done());
    ASSERT_TRUE(media().send("setaudio MP3 volume to 1000").done());
    ASSERT_TRUE(media().send("Play MP3 notify").done());
    wait_until_stopped("MP3");
    const auto out = finish();
    // The MP3 gets a wider margin, 80 ms, than the WAVE's 40 ms.
    EXPECT_NEAR(out.span_seconds(), 1.0, 0.08);
}

TEST_F(DiskSound, AMidiTrackIsSynthesised) {
    ASSERT_FALSE(midi_sound_font().empty()) << "no General MIDI sound font installed";
    ASSERT_TRUE(media().send("Open " + quoted(kSounds / "tune.mid") + " Type sequencer Alias MP3").done());
    ASSERT_TRUE(media().send("Play MP3 notify").done());
    wait_until_stopped("MP3");
    const auto out = finish();
    // Four notes of a quarter second each; the piano's release may ring on.
    EXPECT_GE(out.loud_seconds(), 0.9);
    EXPECT_LE(out.span_seconds(), 2.5);
}

TEST_F(DiskSound, TheOutputGainAtZeroLeavesSilence) {
    ASSERT_TRUE(media().send("Open " + quoted(kSounds / "long.wav") + " Type waveaudio Alias WAVE").done());
    ASSERT_TRUE(media().send("Play WAVE").done());
    wait_for_output(300ms);
    // The gain is stepped from 100 down to 0, passing every value in range.
    for (int v = 100; v >= 0; --v) media().set_output_gain(v);
    EXPECT_EQ(media().output_gain(), 0);
    wait_for_output(700ms);
    EXPECT_EQ(media().send("STATUS WAVE MODE").reply, "playing");  // still running, unheard
    const auto out = finish();
    // About 300 ms are heard before the gain reaches 0; if sound went on through the next 700 ms,
    // the total would reach about 1.0 s and break the 0.8 bound.
    EXPECT_GT(out.loud_seconds(), 0.1);
    EXPECT_LT(out.loud_seconds(), 0.8);  // of a 2-second sound
}

TEST_F(DiskSound, APausedTrackAddsNothingAndResumesWhereItWas) {
    const auto mp3 = read_bytes(kSounds / "tone.mp3");
    media().provide("mem:track", mp3);
    ASSERT_TRUE(media().send("Open \"mem:track\" Type MpegVideo Alias MP3").done());
    ASSERT_TRUE(media().send("Play MP3 notify").done());
    wait_for_output(300ms);
    // Pause ALL pauses every open alias, and the MP3 must report it.
    ASSERT_TRUE(media().send("Pause ALL").done());
    EXPECT_EQ(media().send("STATUS MP3 MODE").reply, "paused");
    // While paused, the output must still advance by 600 ms; the check below proves none of it was
    // loud.
    wait_for_output(600ms);
    ASSERT_TRUE(media().send("Play MP3").done());
    EXPECT_EQ(media().send("STATUS MP3 MODE").reply, "playing");
    wait_until_stopped("MP3");
    const auto out = finish();
    EXPECT_NEAR(out.loud_seconds(), 1.0, 0.1);  // the whole track, once
    // About 300 ms, then at least 600 ms of pause, then about 700 ms gives a span of at least 1.6
    // s; 1.4 leaves slack.
    EXPECT_GT(out.span_seconds(), 1.4);         // with the pause inside it
}

TEST_F(DiskSound, WaveAndMusicSoundTogether) {
    ASSERT_TRUE(media().send("Open " + quoted(kSounds / "long.wav") + " Type waveaudio Alias WAVE").done());
    ASSERT_TRUE(media().send("Open " + quoted(kSounds / "tune.mid") + " Type sequencer Alias MP3").done());
    ASSERT_TRUE(media().send("Play WAVE").done());
    ASSERT_TRUE(media().send("Play MP3 notify").done());
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(media().send("STATUS WAVE MODE").reply, "playing");
    EXPECT_EQ(media().send("STATUS MP3 MODE").reply, "playing");
    ASSERT_TRUE(media().send("Stop  All").done());
    ASSERT_TRUE(media().send("Close All").done());
    // After Close All the alias no longer exists at all.
    EXPECT_EQ(media().send("STATUS WAVE MODE").outcome, Outcome::kUnknownAlias);
}

TEST_F(DiskSound, FailuresAreReportedNotPlayed) {
    // A path that does not exist cannot be opened.
    EXPECT_EQ(media().send("Open \"/nonexistent/x.wav\" Type waveaudio Alias WAVE").outcome, Outcome::kCannotOpen);
    const fs::path text = output_.string() + ".txt";
    std::ofstream(text) << "no sound at all";
    // A text file fails under each of the three device types.
    for (const char* type : {"waveaudio", "sequencer", "MpegVideo"})
        EXPECT_EQ(media().send("Open " + quoted(text) + " Type " + type + " Alias WAVE").outcome, Outcome::kCannotOpen);
    fs::remove(text);
    // The failed opens left no WAVE alias behind.
    EXPECT_EQ(media().send("Play WAVE").outcome, Outcome::kUnknownAlias);
    // STATUS of an unknown alias gives an empty reply.
    EXPECT_EQ(media().send("STATUS MP3 MODE").reply, "");
    EXPECT_EQ(media().send("Eject MP3").outcome, Outcome::kBadCommand);
    ASSERT_TRUE(media().send("Open " + quoted(kSounds / "tone.wav") + " Type waveaudio Alias WAVE").done());
    // Aliases are compared without case, so "wave" collides with "WAVE".
    EXPECT_EQ(media().send("Open " + quoted(kSounds / "tone.wav") + " Type waveaudio Alias wave").outcome,
              Outcome::kAliasInUse);
    // Gains outside 0..100 are refused and leave the gain at its starting 100.
    EXPECT_FALSE(media().set_output_gain(101));
    EXPECT_FALSE(media().set_output_gain(-1));
    EXPECT_EQ(media().output_gain(), 100);
    // Nothing in this test may have reached the output as sound.
    EXPECT_EQ(finish().loud_blocks, 0);
}

TEST_F(DiskSound, InterfaceSoundsPlayFromMemory) {
    const auto wave = read_bytes(kSounds / "tone.wav");
    media().play_sound(wave);
    wait_for_output(700ms);
    media().play_sound(wave);  // the same sound again, from the cache
    wait_for_output(700ms);
    // Two plays of the half-second tone make 1.0 s, within 60 ms.
    EXPECT_NEAR(finish().loud_seconds(), 1.0, 0.06);
}

TEST_F(DiskSound, InterfaceSoundsFollowTheOutputGain) {
    const auto wave = read_bytes(kSounds / "tone.wav");
    // The first sound plays at gain 0 and must add no loud time.
    ASSERT_TRUE(media().set_output_gain(0));
    media().play_sound(wave);
    wait_for_output(700ms);
    ASSERT_TRUE(media().set_output_gain(100));
    media().play_sound(wave);
    wait_for_output(700ms);
    EXPECT_NEAR(finish().loud_seconds(), 0.5, 0.04);  // the second only
}

TEST_F(DiskSound, BytesThatAreNoSoundAreSkippedAsInterfaceSounds) {
    const std::vector<std::uint8_t> junk(500, 0x41);  // as raw samples, loud
    std::vector<std::uint8_t> headerOnly = read_bytes(kSounds / "tone.wav");
    headerOnly.resize(12);  // "RIFF....WAVE" and nothing after
    media().play_sound(junk);
    media().play_sound(headerOnly);
    // An empty span must be skipped like the other bad inputs.
    media().play_sound({});
    const auto wave = read_bytes(kSounds / "tone.wav");
    media().play_sound(wave);  // the output works: this one is heard
    wait_for_output(700ms);
    // Only the valid tone counts: half a second, within 40 ms.
    EXPECT_NEAR(finish().loud_seconds(), 0.5, 0.04);
}

// One mixer per process: a second media control must not take over (or,
// when it goes, close) the output the first one holds.
TEST_F(DiskSound, ASecondMediaControlLeavesTheFirstsOutputAlone) {
    const auto wave = read_bytes(kSounds / "tone.wav");
    media().play_sound(wave);
    {
        // Made while the fixture's SdlMedia holds the output.
        SdlMedia second;
        const MediaResult r = second.send("Open " + quoted(kSounds / "long.wav") + " Type waveaudio Alias WAVE");
        // The second object must refuse to open devices while the first holds the output.
        EXPECT_EQ(r.outcome, Outcome::kNoOutput) << r.message;
        // A sound on the second object must not reach the first's output, as the measurement below
        // checks.
        second.play_sound(wave);
        EXPECT_TRUE(second.set_output_gain(0));  // its own gain, not the first's
    }
    wait_for_output(700ms);
    EXPECT_NEAR(finish().loud_seconds(), 0.5, 0.04);  // the first's sound, whole and once

    SdlMedia after;  // the output is free again once its holder is gone
    EXPECT_TRUE(after.send("Open " + quoted(kSounds / "tone.wav") + " Type waveaudio Alias WAVE").done());
}

// Runs without the fixture; later DiskSound tests set SDL_AUDIODRIVER again in SetUp, so this bad
// driver name does not reach them.
TEST(NoSoundOutput, SoundsAreSkippedAndCommandsSaySo) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlMedia media;
    const auto wave = read_bytes(kSounds / "tone.wav");
    // Without an output the sound must be skipped without failing.
    media.play_sound(wave);
    const MediaResult r = media.send("Open " + quoted(kSounds / "tone.wav") + " Type waveaudio Alias WAVE");
    EXPECT_EQ(r.outcome, Outcome::kNoOutput);
    EXPECT_FALSE(r.message.empty());
    // The refused Open must leave no alias behind.
    EXPECT_EQ(media.send("Play WAVE").outcome, Outcome::kUnknownAlias);
}

// The recording fake must answer as the real layer does, or tests that use
// it would prove nothing.
TEST_F(DiskSound, TheRecordingFakeAnswersAsTheRealLayerDoes) {
    RecordingMedia fake;
    const std::string open = "Open " + quoted(kSounds / "long.wav") + " Type waveaudio Alias WAVE";
    // Status is checked before and after each change, and Close is sent twice, the second time for
    // an alias that is already closed.
    const char* script[] = {"STATUS WAVE MODE", "Play WAVE", "STATUS WAVE MODE", "Pause ALL",
                            "STATUS WAVE MODE", "Play WAVE", "STATUS WAVE MODE", "Stop WAVE",
                            "STATUS WAVE MODE", "Close WAVE", "STATUS WAVE MODE", "Close WAVE"};
    auto compare = [&](const std::string& command) {
        const MediaResult real = media().send(command), recorded = fake.send(command);
        EXPECT_EQ(real.outcome, recorded.outcome) << command;
        EXPECT_EQ(real.reply, recorded.reply) << command;
    };
    // The second Open of the same alias checks that the fake refuses it the same way the real
    // layer does.
    compare(open);
    compare(open);
    for (const char* command : script) compare(command);
}

}  // namespace
}  // namespace tour::platform
