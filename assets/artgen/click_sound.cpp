/*
 * Synthesises the click sound. Two decaying sines at 1,850 and 3,100 Hz make the knock, and
 * uniform noise that decays very fast makes the tick. The last 400 samples ramp linearly to zero,
 * and art::wav_mono16 wraps the 16-bit samples.
 */
#include "assets/artgen/click_sound.h"

#include <cmath>
#include <vector>

#include "assets/art/noise.h"

namespace tour::artgen {

art::Bytes draw_click_sound() {
    constexpr int kRate = 22050, kSamples = 4160;
    constexpr double kPi = 3.14159265358979;
    std::vector<std::int16_t> s(kSamples);
    // The fixed seed makes the noise, and so the file, the same on every run.
    art::Random rnd(7);
    for (int i = 0; i < kSamples; ++i) {
        const double t = double(i) / kRate;
        const double knock = std::sin(2 * kPi * 1850 * t) * std::exp(-t * 90) +
                             0.5 * std::sin(2 * kPi * 3100 * t) * std::exp(-t * 160);
        const double tick = (rnd.uniform() * 2 - 1) * std::exp(-t * 900);
        const double fade = i > kSamples - 400 ? (kSamples - i) / 400.0 : 1.0;
        s[i] = std::int16_t(std::lround(fade * 12000 * (0.8 * knock + 0.6 * tick)));
    }
    return art::wav_mono16(s, kRate);
}

}  // namespace tour::artgen
