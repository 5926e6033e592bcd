/*
 * A MediaControl for tests that plays nothing, records what it is given and keeps a table of modes
 * by alias. send parses each command with parse_media_command and moves the modes the way a device
 * would. finish lets a test mark a device as having reached its end.
 */
#include "platform/media/recording_media.h"

#include <algorithm>
#include <cctype>

namespace tour::platform {

namespace {

// Aliases are stored upper-cased so that "mp3" and "MP3" reach one entry, as same_word would match
// them.
std::string key(std::string_view alias) {
    std::string k(alias);
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return k;
}

}  // namespace

MediaResult RecordingMedia::send(std::string_view text) {
    // Commands are recorded before parsing, so refused commands appear in commands too.
    commands.emplace_back(text);
    MediaResult r;
    const auto c = parse_media_command(text);
    if (!c) {
        r.outcome = MediaResult::Outcome::kBadCommand;
        return r;
    }
    const std::string alias = key(c->alias);
    const bool every = names_every_device(c->alias);
    // A null `from` changes a device in any mode; otherwise only devices in that mode change, so
    // Pause leaves a stopped device stopped. With the alias "all", every device is considered.
    auto set_modes = [&](const char* from, const char* to) {
        for (auto& [name, mode] : modes_)
            if ((every || name == alias) && (!from || mode == from)) mode = to;
    };
    if (c->verb == MediaVerb::Open) {
        if (modes_.contains(alias)) r.outcome = MediaResult::Outcome::kAliasInUse;
        else modes_[alias] = "stopped";
        return r;
    }
    // "all" passes even when no device is open, and then changes nothing.
    if (!every && !modes_.contains(alias)) {
        r.outcome = MediaResult::Outcome::kUnknownAlias;
        return r;
    }
    switch (c->verb) {
        // Play sets playing from any mode, paused included.
        case MediaVerb::Play: modes_[alias] = "playing"; break;
        case MediaVerb::Stop: set_modes(nullptr, "stopped"); break;
        case MediaVerb::Pause: set_modes("playing", "paused"); break;
        case MediaVerb::Resume: set_modes("paused", "playing"); break;
        case MediaVerb::Close:
            std::erase_if(modes_, [&](const auto& m) { return every || m.first == alias; });
            break;
        case MediaVerb::StatusMode: r.reply = modes_[alias]; break;
        // SetVolume needs only a known alias and changes no mode.
        default: break;
    }
    return r;
}

void RecordingMedia::provide(std::string_view name, std::span<const std::uint8_t> bytes) {
    sources[std::string(name)] = bytes;
}

void RecordingMedia::play_sound(std::span<const std::uint8_t>) { ++sounds_played; }

bool RecordingMedia::set_output_gain(int percent) {
    if (percent < 0 || percent > 100) return false;
    gain_ = percent;
    gains.push_back(percent);
    return true;
}

void RecordingMedia::finish(std::string_view alias) {
    if (auto it = modes_.find(key(alias)); it != modes_.end()) it->second = "stopped";
}

// The mode table, the sources and sounds_played are kept.
void RecordingMedia::clear() {
    commands.clear();
    gains.clear();
}

}  // namespace tour::platform
