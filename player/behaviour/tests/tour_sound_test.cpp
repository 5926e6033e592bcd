// The player's sound decisions, read as the exact media commands they send.
#include "player/behaviour/tour_sound.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "platform/media/recording_media.h"

namespace tour::player {
namespace {

using Commands = std::vector<std::string>;
namespace fs = std::filesystem;

// Short byte headers handed to TourSound as in-memory sounds. The expected commands show kWave
// opening as waveaudio, kMp3 as MpegVideo and kMidi as sequencer.
const std::vector<std::uint8_t> kWave = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E'};
const std::vector<std::uint8_t> kMp3 = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0};
const std::vector<std::uint8_t> kMidi = {'M', 'T', 'h', 'd', 0, 0, 0, 6};

// Sets only the fields the tests vary; everything else keeps its default.
SoundSettings settings(int mode, int volume = 1000, bool preview = false, fs::path folder = {}) {
    SoundSettings s;
    s.soundMode = mode;
    s.volume = volume;
    s.preview = preview;
    s.tourFolder = std::move(folder);
    return s;
}

class Sound : public ::testing::Test {
protected:
    // A tour with these tracks and settings; `draws` are the random
    // numbers the track choice gets, in order (then 1 for ever).
    TourSound& make(SoundSettings settings, std::vector<BackgroundTrack> tracks, std::vector<int> draws = {}) {
        draws_ = std::move(draws);
        sound_ = std::make_unique<TourSound>(
            media_, std::move(settings), std::move(tracks),
            [this](int count) {
                // Once the queued draws run out every draw is 1. Each draw must not exceed count,
                // the number of tracks offered.
                const int k = next_ < draws_.size() ? draws_[next_++] : 1;
                EXPECT_LE(k, count);
                return k;
            },
            [this](int ms) { waited_ += ms; }, [this] { ++pumps_; if (onPump_) onPump_(); },
            [this](int ms, std::function<void()> action) {
                // Delayed actions run at once; only their delay is recorded.
                delays_.push_back(ms);
                action();
            });
        return *sound_;
    }
    // Returns the commands recorded since the last take, then clears the recorder.
    Commands take() {
        Commands c = media_.commands;
        media_.clear();
        return c;
    }

    platform::RecordingMedia media_;
    std::unique_ptr<TourSound> sound_;
    std::vector<int> draws_;
    std::size_t next_ = 0;
    int waited_ = 0;
    int pumps_ = 0;
    std::vector<int> delays_;
    std::function<void()> onPump_;
};

TEST_F(Sound, TheFirstPanoramaStartsTheMusicThenItsOwnSoundFromTheTourItself) {
    TourSound& s = make(settings(0, 800), {{kMp3, ""}, {kMidi, ""}}, {1});
    s.panorama_shown(kWave);
    // On the first panorama the track opens from the built-in source, gets the stored volume 800
    // and plays with notify. Then the panorama sound opens. Each device is stopped and closed
    // before it is opened.
    EXPECT_EQ(take(), (Commands{"Stop MP3", "Close MP3",
                                "Open \"tour:background-track\" Type MpegVideo Alias MP3",
                                "setaudio MP3 volume to 800", "Play MP3 notify", "Stop WAVE", "Close WAVE",
                                "Open \"tour:panorama-sound\" Type waveaudio Alias WAVE", "Play WAVE"}));
    // Exactly one delayed action ran, with 100 ms.
    EXPECT_EQ(delays_, std::vector<int>{100});
    // Played from the tour's own bytes, not from a copy.
    EXPECT_EQ(media_.sources[kPanoramaSoundSource].data(), kWave.data());
    EXPECT_EQ(media_.sources[kBackgroundTrackSource].data(), kMp3.data());
    // device() names the type the background track was opened with.
    EXPECT_EQ(s.device(), "MpegVideo");

    // Every later panorama replaces only the panorama sound.
    const std::vector<std::uint8_t> other = kWave;
    // A copy at another address shows that the new bytes are the ones used.
    s.panorama_shown(other);
    EXPECT_EQ(take(), (Commands{"Stop WAVE", "Close WAVE",
                                "Open \"tour:panorama-sound\" Type waveaudio Alias WAVE", "Play WAVE"}));
    EXPECT_EQ(media_.sources[kPanoramaSoundSource].data(), other.data());

    // A panorama without a sound leaves the last one playing.
    s.panorama_shown(std::span(kWave).first(4));
    EXPECT_TRUE(take().empty());
}

TEST_F(Sound, SoundsInFilesAreNamedFromTheTourFolder) {
    const fs::path folder = fs::temp_directory_path() / ("tour_sound_" + std::to_string(::getpid()));
    fs::create_directories(folder / "MP3");
    std::ofstream(folder / "MP3" / "tune.mid", std::ios::binary).write(reinterpret_cast<const char*>(kMidi.data()), 8);
    // Panorama data can be text naming a file. Backslashes become separators, and the name is read
    // under tourFolder.
    const std::string pano = "SOUND\\birds.wav";
    // A track with no bytes but a name is read from the tour folder.
    TourSound& s = make(settings(1, 600, false, folder), {{{}, "MP3\\tune.mid"}});
    s.panorama_shown(std::span(reinterpret_cast<const std::uint8_t*>(pano.data()), pano.size()));
    // A MIDI track plays on the sequencer and gets no volume command.
    EXPECT_EQ(take(), (Commands{"Stop MP3", "Close MP3",
                                "Open \"" + (folder / "MP3/tune.mid").string() + "\" Type sequencer Alias MP3",
                                "Play MP3 notify", "Stop WAVE", "Close WAVE",
                                "Open \"" + (folder / "SOUND/birds.wav").string() + "\" Type waveaudio Alias WAVE",
                                "Play WAVE"}));
    EXPECT_EQ(s.device(), "sequencer");
    // Nothing is played from memory when both sounds come from files.
    EXPECT_TRUE(media_.sources.empty());
    fs::remove_all(folder);
}

TEST_F(Sound, AMidiTrackInsideTheTourPlaysOnTheSequencer) {
    TourSound& s = make(settings(0), {{kMidi, ""}});
    // The track can be started without any panorama shown.
    s.PlayBackgroundTrack();
    EXPECT_EQ(take(), (Commands{"Stop MP3", "Close MP3", "Open \"tour:background-track\" Type sequencer Alias MP3",
                                "Play MP3 notify"}));
}

TEST_F(Sound, TheToggleSilencesBothAndStartsThemAgain) {
    TourSound& s = make(settings(0), {{kMp3, ""}});
    s.panorama_shown(kWave);
    take();
    // toggle returns true when it mutes, and muting is one pause of every device.
    EXPECT_TRUE(s.toggle());
    EXPECT_EQ(take(), Commands{"Pause ALL"});
    // Muted: no new panorama sound, no new track.
    s.panorama_shown(kWave);
    // The track has ended, but while muted poll only asks the status and picks nothing new.
    media_.finish("MP3");
    s.poll();
    EXPECT_EQ(take(), Commands{"STATUS MP3 MODE"});
    // Unmuting resumes the track with a plain Play, without notify, and reopens the panorama
    // sound.
    EXPECT_FALSE(s.toggle());
    EXPECT_EQ(take(), (Commands{"Play MP3", "Stop WAVE", "Close WAVE",
                                "Open \"tour:panorama-sound\" Type waveaudio Alias WAVE", "Play WAVE"}));
}

TEST_F(Sound, StopAllSoundsFadesTheGainThenStopsAndRestoresIt) {
    TourSound& s = make(settings(0), {{kMp3, ""}});
    media_.preset_gain(0);  // a gain of 0 fades from 50
    onPump_ = [&] { s.StopAllSounds(false); };  // a nested call returns at once
    s.StopAllSounds(false);
    // The fade runs 50 down to 0 one step at a time, then puts back the remembered 50: 52 gains in
    // all.
    std::vector<int> expected;
    for (int v = 50; v >= 0; --v) expected.push_back(v);
    expected.push_back(50);
    EXPECT_EQ(media_.gains, expected);
    // One 15 ms wait after each of the 51 fade steps.
    EXPECT_EQ(waited_, 51 * 15);
    // The pump runs once for the whole fade, not once per step.
    EXPECT_EQ(pumps_, 1);
    EXPECT_EQ(take(), (Commands{"Stop WAVE", "Close WAVE", "Stop MP3", "Close MP3"}));

    media_.gains.clear();
    // From 3 the fade goes 3, 2, 1, 0 and back to 3. Fast mode skips the waits, so waited_ keeps
    // its old total.
    media_.preset_gain(3);
    s.StopAllSounds(true);
    EXPECT_EQ(media_.gains, (std::vector<int>{3, 2, 1, 0, 3}));
    EXPECT_EQ(waited_, 51 * 15);  // fast: no waiting
}

TEST_F(Sound, ExitAndVideoPutBackTheStartUpGain) {
    // The gain at construction is the one remembered; the later 20 is not what exit restores.
    media_.preset_gain(70);
    TourSound& s = make(settings(0), {{kMp3, ""}});
    media_.preset_gain(20);
    s.exit();
    EXPECT_EQ(media_.gains.back(), 70);
    EXPECT_EQ(take(), (Commands{"Stop WAVE", "Close WAVE", "Stop MP3", "Close MP3"}));
    media_.gains.clear();
    // After a video the start gain comes back and the track plays again with notify.
    s.video_ended();
    EXPECT_EQ(media_.gains, std::vector<int>{70});
    EXPECT_EQ(take().back(), "Play MP3 notify");
}

// A program object stops the panorama's sound only; the music plays on.
TEST_F(Sound, AProgramObjectStopsThePanoramaSoundOnly) {
    TourSound& s = make(settings(0), {{kMp3, ""}});
    s.panorama_shown(kWave);
    take();
    s.stop_panorama_sound();
    EXPECT_EQ(take(), (Commands{"Stop WAVE", "Close WAVE"}));
    // The recorder is asked directly: the track still reports playing.
    EXPECT_EQ(media_.send("STATUS MP3 MODE").reply, "playing");
}

TEST_F(Sound, TrackChoice) {
    // One track plays again and again.
    TourSound& one = make(settings(0), {{kMp3, ""}});
    one.poll();  // nothing open yet: no answer, no track
    // last_track counts from 1; 0 means no track has played yet.
    EXPECT_EQ(one.last_track(), 0);
    one.PlayBackgroundTrack();
    for (int round = 0; round < 3; ++round) {
        // With one track, each finished round picks track 1 again.
        media_.finish("MP3");
        one.poll();
        EXPECT_EQ(one.last_track(), 1);
    }
    // With more, the same track never plays twice in a row: the draw is repeated.
    TourSound& three =
        make(settings(0), {{kMp3, ""}, {kMp3, ""}, {kMp3, ""}}, {2, 2, 2, 3, 3, 1, 1, 1, 2});
    three.PlayBackgroundTrack();
    std::vector<int> played = {three.last_track()};
    for (int round = 0; round < 3; ++round) {
        media_.finish("MP3");
        three.poll();
        played.push_back(three.last_track());
    }
    EXPECT_EQ(played, (std::vector<int>{2, 3, 1, 2}));
    // A playing or paused track is left alone.
    media_.clear();
    // After the last round the track plays, so poll sends only the status query.
    three.poll();
    EXPECT_EQ(take(), Commands{"STATUS MP3 MODE"});
}

TEST_F(Sound, BackgroundVolume) {
    // Stored volumes of 0 and 5000 both give 1000.
    for (int stored : {0, 5000}) {
        TourSound& s = make(settings(0, stored), {{kMp3, ""}});
        s.PlayBackgroundTrack();
        EXPECT_EQ(s.background_volume(), 1000) << stored;
        // Index 3 is the volume command, after stop, close and open.
        EXPECT_EQ(take()[3], "setaudio MP3 volume to 1000");
    }
    TourSound& s = make(settings(0, 400), {{kMp3, ""}});
    // Slider and volume follow volume = 1200 - 200 × position: 1 → 1000, 3 → 600, 5 → 200, and 400
    // reads back as 4.
    EXPECT_EQ(s.slider_position(), 4);
    s.PlayBackgroundTrack();
    take();
    // While the track plays, the new volume is sent right after the status check.
    s.slider_moved(1);
    EXPECT_EQ(s.background_volume(), 1000);
    EXPECT_EQ(take(), (Commands{"STATUS MP3 MODE", "setaudio MP3 volume to 1000"}));
    s.toggle();
    take();
    s.slider_moved(5);  // paused
    EXPECT_EQ(s.background_volume(), 200);
    EXPECT_EQ(take(), (Commands{"STATUS MP3 MODE", "setaudio MP3 volume to 200"}));
    media_.finish("MP3");
    s.slider_moved(3);  // ended: only remembered
    EXPECT_EQ(s.background_volume(), 600);
    EXPECT_EQ(take(), Commands{"STATUS MP3 MODE"});
    // A MIDI track has no volume of its own.
    TourSound& midi = make(settings(0), {{kMidi, ""}});
    midi.PlayBackgroundTrack();
    take();
    // A MIDI track gets only the status check, with no volume command.
    midi.slider_moved(2);
    EXPECT_EQ(take(), Commands{"STATUS MP3 MODE"});
}

TEST_F(Sound, APreviewSendsNothingAtAll) {
    // In preview, none of the calls below may reach the media layer with any command, gain or
    // source.
    TourSound& s = make(settings(0, 1000, true), {{kMp3, ""}, {kMidi, ""}});
    s.panorama_shown(kWave);
    s.PlayPanoramaSound();
    s.PlayBackgroundTrack();
    s.poll();
    s.slider_moved(2);
    s.toggle();
    s.toggle();
    s.video_starting();
    s.video_ended();
    s.stop_panorama_sound();
    s.StopAllSounds(true);
    s.exit();
    EXPECT_TRUE(media_.commands.empty());
    EXPECT_TRUE(media_.gains.empty());
    EXPECT_TRUE(media_.sources.empty());
}

}  // namespace
}  // namespace tour::player
