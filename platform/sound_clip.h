// A short sound played from memory without waiting: the click, chime and
// "done" sounds that programs carry as WAVE files. When the machine has no
// audio output the sound is silently skipped, as a missing sound should be.
// The sound plays until it ends or the clip is destroyed.
#pragma once
#include <chrono>
#include <cstdint>
#include <span>

struct Mix_Chunk;

namespace tour::platform {

class SoundClip {
public:
    SoundClip() = default;
    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    // Starts the WAVE bytes (which must stay valid while they play); a
    // sound still playing stops. False when nothing could be played.
    bool play(std::span<const std::uint8_t> wave);
    bool playing() const;
    // Waits until the sound has ended, at most `limit`.
    void wait(std::chrono::milliseconds limit) const;

private:
    void stop();
    bool audio_open_ = false;
    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1;
};

}  // namespace tour::platform
