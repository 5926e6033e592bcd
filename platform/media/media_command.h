// The media commands as text, the way the player and the builder send
// them: "Open \"C:\\a.wav\" Type waveaudio Alias WAVE", "Play MP3 notify",
// "setaudio MP3 volume to 800", "STATUS MP3 MODE", "Stop  All", ...
// Keywords and aliases compare without regard to case; words are
// separated by any run of blanks; a file name may stand in double quotes.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tour::platform {

enum class MediaVerb { Open, Play, Stop, Close, Pause, Resume, SetVolume, StatusMode };

// The kinds of device a file is opened as.
enum class MediaDevice {
    Wave,       // "waveaudio": a sound effect, mixed on a channel of its own
    Sequencer,  // "sequencer": a standard MIDI file, played as the music stream
    Stream,     // "mpegvideo": MP3 (or any other compressed sound), the music stream
};

struct MediaCommand {
    MediaVerb verb = MediaVerb::Play;
    std::string alias;                     // as written; see names_every_device
    std::string file;                      // Open: the file or memory source, quotes removed
    MediaDevice device = MediaDevice::Wave;  // Open
    bool notify = false;                   // Play: "notify" was given (nothing else follows from it)
    int volume = 0;                        // SetVolume: 0..1000
};

// The command, or nothing when the text is not one of the commands above
// (a wrong word, a missing alias, a volume that is no number in 0..1000).
// "Open" without "Type" takes the device from the file's extension.
std::optional<MediaCommand> parse_media_command(std::string_view text);

// True for the alias "all", which Stop, Close, Pause and Resume apply to
// every open device.
bool names_every_device(std::string_view alias);

// Case-insensitive comparison of two ASCII words.
bool same_word(std::string_view a, std::string_view b);

}  // namespace tour::platform
