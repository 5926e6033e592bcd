// The player's sound: one sound per panorama (a WAVE sound, started each
// time a panorama is shown) and the background music (the tour's tracks in
// random order, a new one whenever the last has ended), the sound toggle,
// the background volume slider, and the fade of the output gain before
// everything stops. All of it goes through the media commands, so a test
// reads the exact commands from a recording media control.
//
// Sounds inside the tour are played from the mapped tour file: no copy and
// no temporary file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/media/media_control.h"

namespace tour::player {

// The names under which sounds inside the tour are opened.
inline constexpr const char* kPanoramaSoundSource = "tour:panorama-sound";
inline constexpr const char* kBackgroundTrackSource = "tour:background-track";

// The volume slider: positions 1 (loudest) to 5.
inline constexpr int kSliderTop = 1, kSliderBottom = 5;

struct SoundSettings {
    int soundMode = 0;     // 0 all inside, 1 all in files, 2 panorama sounds inside and tracks in files
    int volume = 1000;     // the tour's background volume (VOL)
    bool preview = false;  // screen-saver preview: no sound at all
    std::filesystem::path tourFolder;  // where sound files are named from
};

// One background track: its bytes inside the tour (sound mode 0) or the
// name of its file in the tour's folder ("MP3\name.mp3").
struct BackgroundTrack {
    std::span<const std::uint8_t> bytes;
    std::string file;
};

class TourSound {
public:
    using Random = std::function<int(int count)>;  // uniform in 1..count
    using Wait = std::function<void(int ms)>;      // blocks the caller
    using Pump = std::function<void()>;            // lets pending window events run
    // Runs the action after `ms` milliseconds, without blocking.
    using Later = std::function<void(int ms, std::function<void()> action)>;

    TourSound(platform::MediaControl& media, SoundSettings settings, std::vector<BackgroundTrack> tracks,
              Random random, Wait wait, Pump pump, Later later);

    // The panorama now shown and its sound payload (WAVE bytes, or in
    // sound mode 1 the name of its file); its sound starts 100 ms later.
    // The first panorama also starts the background music.
    void panorama_shown(std::span<const std::uint8_t> sound);

    void PlayPanoramaSound();
    void PlayBackgroundTrack();
    // Fades the output gain to 0 (15 ms a step unless `fast`), stops and
    // closes both sounds, and sets the gain back. A call made while one
    // runs returns at once.
    void StopAllSounds(bool fast);

    // The 200 ms watch of the background music: a new track once the last
    // one has ended.
    void poll();
    // The slider moved to `position` (1..5).
    void slider_moved(int position);
    // The sound toggle; returns the new muted state.
    bool toggle();
    // A program object starts: the panorama's sound stops.
    void stop_panorama_sound();
    // A hot-spot video starts or has ended.
    void video_starting();
    void video_ended();
    // The player ends: the fade and stop, then the gain the player started with.
    void exit();

    bool muted() const { return muted_; }
    int background_volume() const { return volume_; }
    int slider_position() const;
    int last_track() const { return lastTrack_; }
    const std::string& device() const { return device_; }
    int start_gain() const { return startGain_; }

private:
    platform::MediaResult send(const std::string& command);
    struct TrackSource {
        std::string name;  // what the MP3 alias opens
        bool midi = false;  // a standard MIDI file ("MThd")
    };
    TrackSource prepare_track(const BackgroundTrack& track);

    platform::MediaControl& media_;
    SoundSettings settings_;
    std::vector<BackgroundTrack> tracks_;
    Random random_;
    Wait wait_;
    Pump pump_;
    Later later_;

    std::span<const std::uint8_t> panoramaSound_;
    bool firstPanorama_ = true;
    bool muted_ = false;
    bool stopping_ = false;
    int startGain_ = 100;
    int volume_ = 1000;
    std::string device_;
    int lastTrack_ = 0;
};

}  // namespace tour::player
