// The builder's interface sounds: the generated WAVE resources, played
// from memory through a player given at construction (the program's media
// control, or a recorder in tests of the window).
#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "builder/editing/feedback.h"

namespace tour::platform {
class MediaControl;
}

namespace tour::builder {

struct WavePlayer {
    std::function<void(std::span<const std::uint8_t> wave)> play;  // returns at once
    std::function<void()> stop_all;
};

// The program's media control as the player: each sound plays beside the
// others; "Stop  All" and "Close All" end every sound and preview.
WavePlayer media_wave_player(platform::MediaControl& media);

class InterfaceSounds : public SoundOutput {
public:
    explicit InterfaceSounds(WavePlayer player) : player_(std::move(player)) {}
    void play(Cue cue) override;
    void stop_all() override;
    int duration_ms(Cue cue) const override;

private:
    WavePlayer player_;
};

}  // namespace tour::builder
