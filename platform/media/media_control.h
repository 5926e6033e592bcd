// The program's media control: sounds and music driven by text commands
// (see media_command.h), sounds held in memory that those commands can
// open by name, short interface sounds, and the program's own output
// gain, the "master volume" that every sound passes through. The desktop's
// own volume is never read or changed.
//
//   media.provide("mem:panorama", wave_bytes);
//   media.send("Open \"mem:panorama\" Type waveaudio Alias WAVE");
//   media.send("Play WAVE");
//   if (media.send("STATUS MP3 MODE").reply.starts_with("stopped")) ...
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tour::platform {

struct MediaResult {
    enum class Outcome {
        kDone,          // carried out; `reply` holds the answer of a status query
        kBadCommand,    // not a command of media_command.h
        kUnknownAlias,  // no device is open under that alias
        kAliasInUse,    // Open: the alias is open already
        kCannotOpen,    // Open: the file is missing or not a sound of that kind
        kNoOutput,      // no sound output could be opened on this machine
    };
    Outcome outcome = Outcome::kDone;
    std::string reply;    // "playing", "paused" or "stopped" for STATUS ... MODE
    std::string message;  // what went wrong, for a person

    bool done() const { return outcome == Outcome::kDone; }
};

class MediaControl {
public:
    virtual ~MediaControl() = default;

    // Carries out one command.
    virtual MediaResult send(std::string_view command) = 0;

    // Makes `bytes` openable under `name` (which then wins over a file of
    // that name). The bytes are not copied: they must stay valid until
    // every device opened from them is closed, or the name is provided
    // again. Empty bytes withdraw the name.
    virtual void provide(std::string_view name, std::span<const std::uint8_t> bytes) = 0;

    // Plays a short WAVE sound held in memory once, beside everything
    // else, and returns at once (the builder's interface sounds). The
    // bytes must stay valid while the program runs; a sound played again
    // is not decoded again.
    virtual void play_sound(std::span<const std::uint8_t> wave) = 0;

    // The output gain in percent, 0..100; it starts at 100.
    virtual int output_gain() const = 0;
    // Sets it; false (and nothing changed) for a value outside 0..100.
    virtual bool set_output_gain(int percent) = 0;
};

}  // namespace tour::platform
