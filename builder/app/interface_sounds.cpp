/*
 * Plays the builder's interface cues from embedded WAVE data through a WavePlayer, and
 * media_wave_player adapts the media control to that player.
 */
#include "builder/app/interface_sounds.h"

#include "assets/assets.h"
#include "builder/editing/wave_length.h"
#include "platform/media/media_control.h"

namespace tour::builder {

WavePlayer media_wave_player(platform::MediaControl& media) {
    return {[&media](std::span<const std::uint8_t> wave) { media.play_sound(wave); },
            [&media] {
                // Two blanks in the first, as the commands are written.
                media.send("Stop  All");
                media.send("Close All");
            }};
}

void InterfaceSounds::play(Cue cue) {
    const auto wave = assets::find(cue_resource(cue));
    // A player without a play function, or a cue without resource data, makes play do nothing.
    if (player_.play && !wave.empty()) player_.play(wave);
}

void InterfaceSounds::stop_all() {
    if (player_.stop_all) player_.stop_all();
}

// The duration is read from the resource data alone, so it needs no player.
int InterfaceSounds::duration_ms(Cue cue) const { return wave_length_ms(assets::find(cue_resource(cue))); }

}  // namespace tour::builder
