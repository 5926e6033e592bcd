/*
 * Plays the panorama sound on the WAVE alias and the background music on the MP3 alias, only as
 * media command strings passed through send, which drops every command in a screen-saver preview.
 * panorama_shown keeps the payload and schedules PlayPanoramaSound 100 ms later through the Later
 * callback; its first call also starts the music. poll starts a new track whenever the MP3 alias
 * reports stopped. The muted and stopping flags and the stored volume are shared state checked
 * before each playback.
 */
#include "player/behaviour/tour_sound.h"

#include <fstream>

#include "player/behaviour/tour_folder.h"

namespace tour::player {

namespace {

bool starts_with_midi_header(std::span<const std::uint8_t> head) {
    return head.size() >= 4 && head[0] == 'M' && head[1] == 'T' && head[2] == 'h' && head[3] == 'd';
}

bool file_starts_with_midi_header(const std::filesystem::path& file) {
    std::uint8_t head[4] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(head), sizeof head);
    return in.gcount() == sizeof head && starts_with_midi_header(head);
}

std::string in_quotes(const std::string& name) {
    std::string q(1, '"');
    q += name;
    q += '"';
    return q;
}

}  // namespace

TourSound::TourSound(platform::MediaControl& media, SoundSettings settings, std::vector<BackgroundTrack> tracks,
                     Random random, Wait wait, Pump pump, Later later)
    : media_(media),
      settings_(std::move(settings)),
      tracks_(std::move(tracks)),
      random_(std::move(random)),
      wait_(std::move(wait)),
      pump_(std::move(pump)),
      later_(std::move(later)),
      startGain_(media.output_gain()),
      volume_(settings_.volume) {}

platform::MediaResult TourSound::send(const std::string& command) {
    // A screen-saver preview stays silent whatever happens.
    if (settings_.preview) return {};
    return media_.send(command);
}

// Maps the volume to the slider: 1000 gives 1, 600 gives 3, 200 gives 5; slider_moved applies the
// inverse.
int TourSound::slider_position() const { return 6 - volume_ / 200; }

void TourSound::panorama_shown(std::span<const std::uint8_t> sound) {
    panoramaSound_ = sound;
    if (firstPanorama_) {
        firstPanorama_ = false;
        PlayBackgroundTrack();
    }
    later_(100, [this] { PlayPanoramaSound(); });
}

void TourSound::PlayPanoramaSound() {
    // A payload of under five bytes counts as no sound.
    if (settings_.preview || muted_ || panoramaSound_.size() < 5) return;
    send("Stop WAVE");
    send("Close WAVE");
    std::string file;
    if (settings_.soundMode == 1) {
        const std::string stored(panoramaSound_.begin(), panoramaSound_.end());
        // In sound mode 1 the bytes are a file name; passing it through c_str cuts it at its first
        // NUL.
        file = tour_file(settings_.tourFolder, stored.c_str()).string();
    } else {
        // The other modes hand the bytes to the media control under a fixed source name and open
        // that name.
        media_.provide(kPanoramaSoundSource, panoramaSound_);
        file = kPanoramaSoundSource;
    }
    send("Open " + in_quotes(file) + " Type waveaudio Alias WAVE");
    send("Play WAVE");
}

TourSound::TrackSource TourSound::prepare_track(const BackgroundTrack& track) {
    if (settings_.soundMode == 0) {
        media_.provide(kBackgroundTrackSource, track.bytes);
        return {kBackgroundTrackSource, starts_with_midi_header(track.bytes)};
    }
    const auto file = tour_file(settings_.tourFolder, track.file);
    return {file.string(), file_starts_with_midi_header(file)};
}

void TourSound::PlayBackgroundTrack() {
    const int count = static_cast<int>(tracks_.size());
    if (muted_ || count < 1 || settings_.preview) return;
    send("Stop MP3");
    send("Close MP3");
    // random_ gives 1..count; with more than one track it is drawn again until it differs from the
    // last. lastTrack_ starts at 0, so the first draw is free.
    int k = random_(count);
    while (k == lastTrack_ && count > 1) k = random_(count);
    lastTrack_ = k;
    const TrackSource source = prepare_track(tracks_[static_cast<std::size_t>(k - 1)]);
    // A file starting with "MThd" opens on the sequencer device, anything else on MpegVideo, the
    // only device sent the setaudio volume below.
    device_ = source.midi ? "sequencer" : "MpegVideo";
    send("Open " + in_quotes(source.name) + " Type " + device_ + " Alias MP3");
    // A volume outside 1..1000 is reset to full volume.
    if (volume_ < 1 || volume_ > 1000) volume_ = 1000;
    if (device_ == "MpegVideo") send("setaudio MP3 volume to " + std::to_string(volume_));
    send("Play MP3 notify");
}

void TourSound::StopAllSounds(bool fast) {
    // stopping_ makes a nested call return at once, for example one made from events that pump_
    // lets run.
    if (stopping_ || settings_.preview) return;
    stopping_ = true;
    int v0 = media_.output_gain();
    // A gain of 0 would end the fade at once, so the fade starts from 50. A gain of 100 takes 101
    // steps, about 1.5 s at 15 ms each.
    if (v0 == 0) v0 = 50;
    for (int v = v0; v >= 0; --v) {
        if (!fast) wait_(15);
        media_.set_output_gain(v);
    }
    pump_();
    send("Stop WAVE");
    send("Close WAVE");
    send("Stop MP3");
    send("Close MP3");
    // The gain returns to its value from before the fade once both aliases are closed.
    media_.set_output_gain(v0);
    stopping_ = false;
}

void TourSound::poll() {
    if (settings_.preview) return;
    // A stopped background track is followed by a new one drawn by PlayBackgroundTrack.
    if (send("STATUS MP3 MODE").reply.starts_with("stopped")) PlayBackgroundTrack();
}

void TourSound::slider_moved(int position) {
    // Position 3 gives 600. The volume is stored even in preview, but it is sent only while an
    // MpegVideo track is playing or paused.
    volume_ = (6 - position) * 200;
    if (settings_.preview) return;
    const std::string mode = send("STATUS MP3 MODE").reply;
    if (device_ == "MpegVideo" && (mode.starts_with("playing") || mode.starts_with("paused")))
        send("setaudio MP3 volume to " + std::to_string(volume_));
}

bool TourSound::toggle() {
    muted_ = !muted_;
    if (muted_) {
        send("Pause ALL");
    } else {
        send("Play MP3");
        // Unmuting resumes the music and restarts the panorama sound 100 ms later, as
        // panorama_shown does.
        later_(100, [this] { PlayPanoramaSound(); });
    }
    return muted_;
}

void TourSound::stop_panorama_sound() {
    send("Stop WAVE");
    send("Close WAVE");
}

void TourSound::video_starting() { StopAllSounds(false); }

void TourSound::video_ended() {
    // After a video, the gain the player started with comes back before new music starts.
    if (!settings_.preview) media_.set_output_gain(startGain_);
    PlayBackgroundTrack();
}

void TourSound::exit() {
    if (settings_.preview) return;
    StopAllSounds(false);
    media_.set_output_gain(startGain_);
}

}  // namespace tour::player
