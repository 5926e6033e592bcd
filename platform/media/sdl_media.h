// The media control over SDL2_mixer. A "waveaudio" device is a sound
// effect decoded whole and mixed on a channel of its own, so a panorama's
// sound and the background music sound together; "sequencer" (MIDI,
// synthesised with a General MIDI sound font) and "mpegvideo" (MP3 and
// the other compressed kinds) share the one music stream: playing one
// stops the other. The output gain scales the final mix.
//
// The sound output is opened by the first command that needs it, so a
// program that never plays a sound never touches the sound system. SDL
// allows one mixer per process: make one SdlMedia and share it (sounds,
// music and interface sounds alike). A second one that finds the mixer
// taken reports kNoOutput and stays silent rather than disturb the first.
#pragma once
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/media_command.h"
#include "platform/media/media_control.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace tour::platform {

// The General MIDI sound font used for MIDI music: the first of Debian's
// sound fonts that exists, or nothing. SDL_SOUNDFONTS in the environment
// overrides it.
std::filesystem::path midi_sound_font();

class SdlMedia final : public MediaControl {
public:
    SdlMedia();
    SdlMedia(const SdlMedia&) = delete;
    SdlMedia& operator=(const SdlMedia&) = delete;
    ~SdlMedia() override;

    MediaResult send(std::string_view command) override;
    void provide(std::string_view name, std::span<const std::uint8_t> bytes) override;
    void play_sound(std::span<const std::uint8_t> wave) override;
    int output_gain() const override { return gain_.load(); }
    bool set_output_gain(int percent) override;

private:
    enum class Mode { Stopped, Playing, Paused };
    struct Device {
        std::string alias;
        MediaDevice kind = MediaDevice::Wave;
        Mix_Chunk* chunk = nullptr;  // Wave
        int channel = -1;            // Wave: the channel it last started on
        _Mix_Music* music = nullptr; // Sequencer, Stream
        Mode mode = Mode::Stopped;
        int volume = 1000;           // 0..1000
    };

    MediaResult output_ready();
    MediaResult open(const MediaCommand& c);
    MediaResult play(Device& d);
    void stop(Device& d);
    void pause(Device& d);
    void resume(Device& d);
    void close(Device& d);
    void apply_volume(Device& d);
    void refresh(Device& d);
    Device* find(std::string_view alias);
    bool owns_music(const Device& d) const;
    MediaResult for_each(const MediaCommand& c, void (SdlMedia::*action)(Device&));

    std::vector<std::unique_ptr<Device>> devices_;
    std::map<std::string, std::span<const std::uint8_t>, std::less<>> memory_;
    std::map<const std::uint8_t*, Mix_Chunk*> interfaceSounds_;
    const Device* musicOwner_ = nullptr;
    std::atomic<int> gain_{100};
    bool opened_ = false;
    bool failed_ = false;
};

}  // namespace tour::platform
