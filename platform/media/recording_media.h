// A media control for tests: it plays nothing, records every command and
// every change of the output gain in order, and answers "STATUS ... MODE"
// from a small model of the devices (stopped after Open and Stop, playing
// after Play, paused after Pause). A test ends a track with `finish`.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/media/media_command.h"
#include "platform/media/media_control.h"

namespace tour::platform {

class RecordingMedia final : public MediaControl {
public:
    MediaResult send(std::string_view command) override;
    void provide(std::string_view name, std::span<const std::uint8_t> bytes) override;
    void play_sound(std::span<const std::uint8_t> wave) override;
    int output_gain() const override { return gain_; }
    bool set_output_gain(int percent) override;

    // Every command sent, as sent.
    std::vector<std::string> commands;
    // Every value the output gain was set to (refused values excluded).
    std::vector<int> gains;
    // The memory sources provided, by name (the last bytes given).
    std::map<std::string, std::span<const std::uint8_t>, std::less<>> sources;
    // How many interface sounds were played.
    int sounds_played = 0;

    // The device under `alias` reaches its end ("stopped").
    void finish(std::string_view alias);
    // Sets the gain without recording it (the state a test starts from).
    void preset_gain(int percent) { gain_ = percent; }
    // Forgets the commands and gains recorded so far.
    void clear();

private:
    std::map<std::string, std::string> modes_;  // upper-cased alias -> mode
    int gain_ = 100;
};

}  // namespace tour::platform
