/*
 * Turns one line of media-command text into a MediaCommand, or into nothing when the line is not
 * one. split_words cuts the text into words, and parse_media_command dispatches on the first word.
 * Open and setaudio go to their own parsers because the words after their alias follow their own
 * grammar; the other verbs are checked inline by word count. Every comparison of a keyword or
 * alias goes through same_word, so case never matters.
 */
#include "platform/media/media_command.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace tour::platform {

namespace {

// The cast to unsigned char keeps std::tolower away from negative char values, which it does not
// accept.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Words separated by blanks; a word that starts with a double quote runs
// to the next double quote and loses both.
std::optional<std::vector<std::string>> split_words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (blank(text[i])) {
            ++i;
            continue;
        }
        // A quote opens only at the start of a word, so a"b stays one word with its quote. The
        // text between quotes may hold blanks or be empty, as in "Open \"\" Alias WAVE", which
        // then fails later on its empty file name.
        if (text[i] == '"') {
            const std::size_t end = text.find('"', i + 1);
            // A quote with no closing one makes the whole text unparseable, not just that word.
            if (end == std::string_view::npos) return std::nullopt;
            words.emplace_back(text.substr(i + 1, end - i - 1));
            // The next character need not be a blank: the text "a"b gives the two words a and b.
            i = end + 1;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !blank(text[end])) ++end;
        words.emplace_back(text.substr(i, end - i));
        i = end;
    }
    // Empty or blank-only text yields an empty list, which the caller rejects.
    return words;
}

// These are the only types an Open may give after Type; any other, such as cdaudio, fails the
// Open.
std::optional<MediaDevice> device_named(std::string_view type) {
    if (same_word(type, "waveaudio")) return MediaDevice::Wave;
    if (same_word(type, "sequencer")) return MediaDevice::Sequencer;
    if (same_word(type, "mpegvideo")) return MediaDevice::Stream;
    return std::nullopt;
}

MediaDevice device_for_file(std::string_view file) {
    // The extension runs from the last dot, so "/t/x.MID" gives ".MID", which matches ".mid"
    // regardless of case. A name with no dot gives an empty extension and falls through to Stream,
    // as does any unlisted extension such as .mp3.
    const std::size_t dot = file.rfind('.');
    const std::string_view ext = dot == std::string_view::npos ? std::string_view() : file.substr(dot);
    if (same_word(ext, ".wav")) return MediaDevice::Wave;
    if (same_word(ext, ".mid") || same_word(ext, ".midi") || same_word(ext, ".rmi"))
        return MediaDevice::Sequencer;
    return MediaDevice::Stream;
}

// "open FILE [type T] [alias A]", type and alias in either order.
std::optional<MediaCommand> parse_open(const std::vector<std::string>& w) {
    if (w.size() < 2) return std::nullopt;
    MediaCommand c;
    c.verb = MediaVerb::Open;
    c.file = w[1];
    // The device is set from the extension first, so a Type word, wherever it stands, overrides
    // it.
    c.device = device_for_file(c.file);
    // Options come in keyword-value pairs from word 2 on. A last word without its value fails the
    // command, and a keyword given twice keeps its later value.
    for (std::size_t i = 2; i < w.size(); i += 2) {
        if (i + 1 >= w.size()) return std::nullopt;
        if (same_word(w[i], "type")) {
            auto device = device_named(w[i + 1]);
            if (!device) return std::nullopt;
            c.device = *device;
        } else if (same_word(w[i], "alias")) {
            c.alias = w[i + 1];
        } else {
            return std::nullopt;
        }
    }
    // The alias is required, and the file must not be empty. "all" cannot be opened because it
    // names every device.
    if (c.alias.empty() || c.file.empty() || names_every_device(c.alias)) return std::nullopt;
    return c;
}

std::optional<MediaCommand> parse_set_volume(const std::vector<std::string>& w) {
    // setaudio ALIAS volume to N
    if (w.size() != 5 || !same_word(w[2], "volume") || !same_word(w[3], "to")) return std::nullopt;
    MediaCommand c;
    c.verb = MediaVerb::SetVolume;
    c.alias = w[1];
    const std::string& n = w[4];
    // The whole word must be consumed. "800x" stops early and fails the end check, "loud" sets an
    // error, and "-1" parses but fails the range check.
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), c.volume);
    if (ec != std::errc() || end != n.data() + n.size() || c.volume < 0 || c.volume > 1000)
        return std::nullopt;
    return c;
}

}  // namespace

// Comparing lengths first also keeps std::equal within b.
bool same_word(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool names_every_device(std::string_view alias) { return same_word(alias, "all"); }

std::optional<MediaCommand> parse_media_command(std::string_view text) {
    const auto words = split_words(text);
    // Every command has at least a verb and an alias, so fewer than two words fails at once.
    if (!words || words->size() < 2) return std::nullopt;
    const std::vector<std::string>& w = *words;
    const std::string& verb = w[0];
    if (same_word(verb, "open")) return parse_open(w);
    if (same_word(verb, "setaudio")) return parse_set_volume(w);
    MediaCommand c;
    c.alias = w[1];
    if (same_word(verb, "status")) {
        if (w.size() != 3 || !same_word(w[2], "mode")) return std::nullopt;
        c.verb = MediaVerb::StatusMode;
        return c;
    }
    if (same_word(verb, "play")) {
        c.verb = MediaVerb::Play;
        // notify is worked out before the checks. "Play MP3 notify" sets it, while a third word
        // other than notify, as in "Play MP3 wait", fails, as does any fourth word.
        c.notify = w.size() == 3 && same_word(w[2], "notify");
        if (w.size() > 3 || (w.size() == 3 && !c.notify)) return std::nullopt;
        return c;
    }
    // Stop, close, pause and resume take nothing after the alias, so "Stop MP3 now" fails here.
    if (w.size() != 2) return std::nullopt;
    if (same_word(verb, "stop")) c.verb = MediaVerb::Stop;
    else if (same_word(verb, "close")) c.verb = MediaVerb::Close;
    else if (same_word(verb, "pause")) c.verb = MediaVerb::Pause;
    else if (same_word(verb, "resume")) c.verb = MediaVerb::Resume;
    else return std::nullopt;
    return c;
}

}  // namespace tour::platform
