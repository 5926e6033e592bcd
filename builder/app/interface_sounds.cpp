#include "builder/app/interface_sounds.h"

#include "assets/assets.h"
#include "builder/editing/wave_length.h"

namespace tour::builder {

void InterfaceSounds::play(Cue cue) {
    const auto wave = assets::find(cue_resource(cue));
    if (player_.play && !wave.empty()) player_.play(wave);
}

void InterfaceSounds::stop_all() {
    if (player_.stop_all) player_.stop_all();
}

int InterfaceSounds::duration_ms(Cue cue) const { return wave_length_ms(assets::find(cue_resource(cue))); }

}  // namespace tour::builder
