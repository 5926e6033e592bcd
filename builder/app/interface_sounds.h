// The builder's interface sounds: the generated WAVE resources, played
// from memory through a player given at construction (the sound output
// of the program, or nothing in tests of the window).
#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "builder/editing/feedback.h"

namespace tour::builder {

struct WavePlayer {
    std::function<void(std::span<const std::uint8_t> wave)> play;  // returns at once
    std::function<void()> stop_all;
};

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
