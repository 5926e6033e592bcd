/*
 * Carries out media commands through SDL_mixer. send parses the text and routes each verb to a
 * per-device action. devices_ holds one Device per open alias, each owning either a decoded chunk
 * played on a mixer channel or a music object on the single music stream, whose current holder is
 * musicOwner_. Output opens lazily in output_ready on the first Open or play_sound. gain_ is
 * shared with the post-mix callback on the audio thread. Modes are kept here and corrected by
 * refresh, since a sound can end on its own.
 */
#include "platform/media/sdl_media.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tour::platform {

namespace {

constexpr int kRate = 44100;
// This many channels are allocated when output opens; play adds more in steps of this size when
// all are busy.
constexpr int kChannels = 16;
// 1024 frames: about 23 ms between the mixer's turns, short enough for
// interface sounds to feel immediate.
constexpr int kFrames = 1024;

MediaResult failure(MediaResult::Outcome outcome, std::string message) {
    MediaResult r;
    r.outcome = outcome;
    r.message = std::move(message);
    return r;
}

// Maps 0..1000 onto SDL_mixer's 0..MIX_MAX_VOLUME with rounding. With MIX_MAX_VOLUME at 128, a
// volume of 800 gives (102400 + 500) / 1000 = 102.
int mixer_volume(int volume) { return (volume * MIX_MAX_VOLUME + 500) / 1000; }

// Scales the final mix by the output gain (the audio thread calls it).
void SDLCALL apply_gain(void* gain, Uint8* stream, int length) {
    // A relaxed load is enough: only this value is read, and a change may take effect one buffer
    // later.
    const int g = static_cast<std::atomic<int>*>(gain)->load(std::memory_order_relaxed);
    if (g >= 100) return;
    // Samples are signed 16-bit because output was opened with AUDIO_S16SYS, and stereo
    // interleaving does not matter since every sample is scaled alike. For example, 10000 at 50
    // percent becomes 5000.
    auto* samples = reinterpret_cast<Sint16*>(stream);
    const int count = length / static_cast<int>(sizeof(Sint16));
    for (int i = 0; i < count; ++i) samples[i] = static_cast<Sint16>(samples[i] * g / 100);
}

// The first 12 bytes of a source, which is then rewound; empty on failure.
std::string head_of(SDL_RWops* source) {
    char head[12] = {};
    // A source shorter than 12 bytes gives a shorter head, which is_wave rejects and is_midi
    // accepts only when it starts with MThd.
    const std::size_t n = SDL_RWread(source, head, 1, sizeof head);
    // The rewind lets the loader read from the first byte. A source that cannot rewind yields an
    // empty head, which fails the checks for Wave and Sequencer.
    if (SDL_RWseek(source, 0, RW_SEEK_SET) != 0) return {};
    return std::string(head, n);
}

// SDL_mixer hands bytes it does not recognise to its most lenient decoder
// and plays noise; a device of a fixed kind therefore takes only its own.
bool is_wave(const std::string& head) {
    return head.size() == 12 && head.starts_with("RIFF") && head.substr(8) == "WAVE";
}
bool is_midi(const std::string& head) {
    // MThd starts a standard MIDI file; RIFF with RMID at byte 8 is the RIFF-wrapped form.
    return head.starts_with("MThd") || (head.size() == 12 && head.starts_with("RIFF") && head.substr(8) == "RMID");
}

// Loads a device's sound from `source` (which it always closes).
bool load(MediaDevice kind, SDL_RWops* source, Mix_Chunk*& chunk, Mix_Music*& music) {
    const std::string head = head_of(source);
    // Stream devices are not checked and take whatever the general loader accepts.
    if ((kind == MediaDevice::Wave && !is_wave(head)) || (kind == MediaDevice::Sequencer && !is_midi(head))) {
        SDL_RWclose(source);
        // open reads this text back through Mix_GetError for its message.
        Mix_SetError("not a sound of that kind");
        return false;
    }
    // Passing 1 makes each loader close the source, so every path through load closes it once.
    if (kind == MediaDevice::Wave) chunk = Mix_LoadWAV_RW(source, 1);
    else if (kind == MediaDevice::Sequencer) music = Mix_LoadMUSType_RW(source, MUS_MID, 1);
    else music = Mix_LoadMUS_RW(source, 1);
    return chunk || music;
}

}  // namespace

std::filesystem::path midi_sound_font() {
    for (const char* font : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        std::error_code ec;
        // The error_code form keeps an I/O or permission failure from throwing; such a path simply
        // counts as absent.
        if (std::filesystem::is_regular_file(font, ec)) return font;
    }
    return {};
}

SdlMedia::SdlMedia() = default;

SdlMedia::~SdlMedia() {
    while (!devices_.empty()) {
        close(*devices_.back());
        devices_.pop_back();
    }
    // Devices exist only after output was opened, since open calls output_ready before creating
    // one.
    if (!opened_) return;
    // Channels are halted before the interface chunks are freed, so no chunk is freed while
    // playing.
    Mix_HaltChannel(-1);
    for (auto& [bytes, chunk] : interfaceSounds_) Mix_FreeChunk(chunk);
    // The callback is removed before the mixer closes and before gain_, which it reads, goes away
    // with this object.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MediaResult SdlMedia::output_ready() {
    if (opened_) return {};
    // Once opening has failed, it is not tried again.
    if (failed_) return failure(MediaResult::Outcome::kNoOutput, "no sound output");
    // SDL_mixer has one mixer per process and hands a second opening the
    // same one, which the first owner's closing would then pull away (and
    // its gain would scale the other's sounds). The mixer's own count
    // tells, even across copies of this code in other libraries.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0)
        return failure(MediaResult::Outcome::kNoOutput, "no sound output: another media control holds it");
    // SDL would catch SIGINT and SIGTERM and turn them into events that
    // nobody reads here: the program could no longer be ended that way
    // (the screen-saver daemon ends its savers with SIGTERM).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failed_ = true;
        return failure(MediaResult::Outcome::kNoOutput, std::string("no sound output: ") + SDL_GetError());
    }
    // This opens stereo, native-endian signed 16-bit output at kRate with kFrames per buffer;
    // apply_gain relies on the 16-bit format.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kFrames, nullptr, 0) != 0) {
        failed_ = true;
        std::string why = Mix_GetError();
        // The audio subsystem is released again, so the failed attempt leaves SDL as it found it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return failure(MediaResult::Outcome::kNoOutput, "no sound output: " + why);
    }
    opened_ = true;
    // A font is chosen only when SDL_SOUNDFONTS is unset, so the environment's choice wins.
    if (!std::getenv("SDL_SOUNDFONTS"))
        if (const auto font = midi_sound_font(); !font.empty()) Mix_SetSoundFonts(font.c_str());
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(apply_gain, &gain_);
    return {};
}

void SdlMedia::provide(std::string_view name, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        // Withdrawing a name never provided does nothing; the transparent comparator lets find
        // take the string_view directly.
        if (auto it = memory_.find(name); it != memory_.end()) memory_.erase(it);
        return;
    }
    // Only the span is kept, so the caller's bytes must outlive every device opened from them.
    memory_[std::string(name)] = bytes;
}

bool SdlMedia::set_output_gain(int percent) {
    if (percent < 0 || percent > 100) return false;
    gain_.store(percent);
    return true;
}

void SdlMedia::play_sound(std::span<const std::uint8_t> wave) {
    if (wave.empty() || !output_ready().done()) return;
    // Sounds are keyed by the address of the bytes, so one buffer is decoded once. A failed decode
    // leaves the entry null, and the next call tries again.
    Mix_Chunk*& chunk = interfaceSounds_[wave.data()];
    Mix_Music* none = nullptr;
    if (!chunk) load(MediaDevice::Wave, SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), chunk, none);
    // Passing -1 lets the mixer take any free channel. The channel is not kept, so no command can
    // stop these sounds.
    if (chunk) Mix_PlayChannel(-1, chunk, 0);
}

SdlMedia::Device* SdlMedia::find(std::string_view alias) {
    // same_word makes the lookup ignore case, so "mp3" finds a device opened as MP3.
    for (auto& d : devices_)
        if (same_word(d->alias, alias)) return d.get();
    return nullptr;
}

bool SdlMedia::owns_music(const Device& d) const { return musicOwner_ == &d; }

MediaResult SdlMedia::send(std::string_view text) {
    const auto command = parse_media_command(text);
    if (!command) return failure(MediaResult::Outcome::kBadCommand, "not a media command: " + std::string(text));
    const MediaCommand& c = *command;
    switch (c.verb) {
        case MediaVerb::Open: return open(c);
        // These verbs accept "all" as well as a single alias, so they go through for_each.
        case MediaVerb::Stop: return for_each(c, &SdlMedia::stop);
        case MediaVerb::Pause: return for_each(c, &SdlMedia::pause);
        case MediaVerb::Resume: return for_each(c, &SdlMedia::resume);
        case MediaVerb::Close: {
            MediaResult r = for_each(c, &SdlMedia::close);
            // close only nulls a device's pointers. The emptied records are erased here, after
            // for_each, because erasing inside its loop would disturb the iteration over devices_.
            std::erase_if(devices_, [](const auto& d) { return !d->chunk && !d->music; });
            return r;
        }
        default: break;
    }
    // Play, SetVolume and StatusMode need one real device; here "all" is looked up as an ordinary
    // alias.
    Device* d = find(c.alias);
    if (!d) return failure(MediaResult::Outcome::kUnknownAlias, "no device is open as " + c.alias);
    if (c.verb == MediaVerb::Play) return play(*d);
    if (c.verb == MediaVerb::SetVolume) {
        // The volume is stored even when nothing sounds; play applies it when the sound next
        // starts.
        d->volume = c.volume;
        apply_volume(*d);
        return {};
    }
    // Refreshing first makes a sound that ended by itself report "stopped".
    refresh(*d);
    MediaResult r;
    r.reply = d->mode == Mode::Playing ? "playing" : d->mode == Mode::Paused ? "paused" : "stopped";
    return r;
}

MediaResult SdlMedia::for_each(const MediaCommand& c, void (SdlMedia::*action)(Device&)) {
    if (names_every_device(c.alias)) {
        for (auto& d : devices_) (this->*action)(*d);
        return {};
    }
    Device* d = find(c.alias);
    if (!d) return failure(MediaResult::Outcome::kUnknownAlias, "no device is open as " + c.alias);
    (this->*action)(*d);
    return {};
}

MediaResult SdlMedia::open(const MediaCommand& c) {
    // The alias is checked before output opens, so a duplicate is reported even on a machine
    // without output.
    if (find(c.alias)) return failure(MediaResult::Outcome::kAliasInUse, c.alias + " is open already");
    if (MediaResult ready = output_ready(); !ready.done()) return ready;
    SDL_RWops* source = nullptr;
    // A provided memory source wins over a file of the same name.
    if (auto it = memory_.find(c.file); it != memory_.end())
        source = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    else
        source = SDL_RWFromFile(c.file.c_str(), "rb");
    if (!source) return failure(MediaResult::Outcome::kCannotOpen, "cannot open " + c.file);

    auto d = std::make_unique<Device>();
    d->alias = c.alias;
    d->kind = c.device;
    // On failure, load has already closed the source, and d is destroyed on return.
    if (!load(c.device, source, d->chunk, d->music))
        return failure(MediaResult::Outcome::kCannotOpen, "cannot play " + c.file + ": " + Mix_GetError());
    devices_.push_back(std::move(d));
    return {};
}

void SdlMedia::refresh(Device& d) {
    // Only a playing device can end behind this code's back; paused and stopped devices stay as
    // they are.
    if (d.mode != Mode::Playing) return;
    // A chunk counts as sounding only while its channel is playing that very chunk, because after
    // it ends the channel may go to another sound. Music counts only while this device still holds
    // the stream.
    const bool sounding = d.chunk ? d.channel >= 0 && Mix_Playing(d.channel) && Mix_GetChunk(d.channel) == d.chunk
                                  : owns_music(d) && Mix_PlayingMusic();
    if (!sounding) d.mode = Mode::Stopped;
}

MediaResult SdlMedia::play(Device& d) {
    refresh(d);
    // Play on a paused device continues where it paused instead of starting over.
    if (d.mode == Mode::Paused) {
        resume(d);
        return {};
    }
    if (d.mode == Mode::Playing) return {};
    if (d.chunk) {
        d.channel = Mix_PlayChannel(-1, d.chunk, 0);
        if (d.channel < 0) {  // every channel busy: make room
            // Mix_AllocateChannels(-1) reads the current count; with 16 all busy it becomes 32,
            // and the play is tried once more.
            Mix_AllocateChannels(Mix_AllocateChannels(-1) + kChannels);
            d.channel = Mix_PlayChannel(-1, d.chunk, 0);
        }
        if (d.channel < 0) return failure(MediaResult::Outcome::kNoOutput, Mix_GetError());
    } else {
        if (Mix_PlayMusic(d.music, 1) != 0) return failure(MediaResult::Outcome::kNoOutput, Mix_GetError());
        // Starting music replaces whatever held the stream, so the previous holder is marked
        // stopped before ownership moves to d.
        for (auto& other : devices_)
            if (owns_music(*other)) other->mode = Mode::Stopped;
        musicOwner_ = &d;
    }
    d.mode = Mode::Playing;
    // The volume is applied after the start so that the stored volume reaches the new channel or
    // stream.
    apply_volume(d);
    return {};
}

void SdlMedia::apply_volume(Device& d) {
    // The channel is touched only while it still holds this chunk, so another sound that took the
    // channel over keeps its own volume.
    if (d.chunk && d.channel >= 0 && Mix_GetChunk(d.channel) == d.chunk) Mix_Volume(d.channel, mixer_volume(d.volume));
    if (d.music && owns_music(d)) Mix_VolumeMusic(mixer_volume(d.volume));
}

void SdlMedia::stop(Device& d) {
    // Refreshing first keeps a sound that has already ended from halting a channel or stream that
    // now belongs to another device.
    refresh(d);
    if (d.mode == Mode::Stopped) return;
    if (d.chunk) Mix_HaltChannel(d.channel);
    else Mix_HaltMusic();
    d.mode = Mode::Stopped;
}

void SdlMedia::pause(Device& d) {
    refresh(d);
    // Only a playing device pauses; Pause on a paused or stopped device does nothing.
    if (d.mode != Mode::Playing) return;
    if (d.chunk) Mix_Pause(d.channel);
    else Mix_PauseMusic();
    d.mode = Mode::Paused;
}

void SdlMedia::resume(Device& d) {
    if (d.mode != Mode::Paused) return;
    if (d.chunk) Mix_Resume(d.channel);
    else Mix_ResumeMusic();
    d.mode = Mode::Playing;
}

void SdlMedia::close(Device& d) {
    // The device is stopped first so that its chunk or music is not freed while sounding.
    stop(d);
    if (d.chunk) Mix_FreeChunk(d.chunk);
    if (d.music) Mix_FreeMusic(d.music);
    if (owns_music(d)) musicOwner_ = nullptr;
    // The null pointers mark the record for removal by send.
    d.chunk = nullptr;
    d.music = nullptr;
}

}  // namespace tour::platform
