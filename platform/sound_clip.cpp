/*
 * Plays one WAVE from memory on an SDL_mixer channel. The audio subsystem and mixer are opened on
 * the first successful play and closed in the destructor. Each play stops and frees the previous
 * chunk first, and playing and wait poll the channel that play received.
 */
#include "platform/sound_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <thread>

namespace tour::platform {

SoundClip::~SoundClip() {
    stop();
    // The mixer is closed only if this clip opened it.
    if (audio_open_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SoundClip::stop() {
    if (channel_ >= 0) Mix_HaltChannel(channel_);
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    channel_ = -1;
}

bool SoundClip::play(std::span<const std::uint8_t> wave) {
    if (!audio_open_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // 44.1 kHz stereo with a 1024-sample buffer; on failure the subsystem is shut again so a
        // later play can retry from the start.
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        audio_open_ = true;
    }
    stop();
    SDL_RWops* bytes = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (!bytes) return false;
    // The 1 hands the RWops to the loader, which closes it whether or not loading works.
    chunk_ = Mix_LoadWAV_RW(bytes, 1);
    if (!chunk_) return false;
    // Channel -1 takes any free channel, and 0 extra loops plays the chunk once.
    channel_ = Mix_PlayChannel(-1, chunk_, 0);
    return channel_ >= 0;
}

bool SoundClip::playing() const { return channel_ >= 0 && Mix_Playing(channel_) != 0; }

void SoundClip::wait(std::chrono::milliseconds limit) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (playing() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace tour::platform
