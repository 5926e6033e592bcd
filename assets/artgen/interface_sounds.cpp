/*
 * Renders the builder's interface sounds. render mixes a list of Note values sample by sample and
 * adds an optional short burst of seeded noise. It fades the last 10 ms, then clamps and scales to
 * 16 bits. draw_interface_sounds pairs each resource name with one render call.
 */
#include "assets/artgen/interface_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/art/noise.h"

namespace tour::artgen {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979;

// One note: a sine with a little of its octave, 4 ms attack, exponential decay.
struct Note {
    double start;      // seconds
    double frequency;  // Hz at the start
    double glide;      // Hz per second
    double decay;      // 1 / seconds
    double level;      // 0..1
};

art::Bytes render(double seconds, std::initializer_list<Note> notes, double noise = 0, std::uint32_t seed = 1) {
    // The sample count is truncated. For example, 0.26 s gives 5,733 samples.
    const int count = int(seconds * kRate);
    std::vector<std::int16_t> samples(std::size_t(count), 0);
    art::Random random(seed);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (const Note& n : notes) {
            const double u = t - n.start;
            if (u < 0) continue;
            // The phase is the integral of the frequency f + glide * u, that is f * u + glide *
            // u^2 / 2. COMBO starts at 1,400 Hz and rises 2,000 Hz per second, reaching about
            // 1,560 Hz at 0.08 s.
            const double phase = 2 * kPi * (n.frequency * u + 0.5 * n.glide * u * u);
            const double attack = std::min(1.0, u / 0.004);
            v += n.level * attack * std::exp(-u * n.decay) * (std::sin(phase) + 0.25 * std::sin(2 * phase));
        }
        // The noise ramps in over 2 ms and decays with rate 600 per second. With noise 0 it adds
        // nothing.
        v += noise * std::min(1.0, t / 0.002) * (random.uniform() * 2 - 1) * std::exp(-t * 600);
        // The last 10 ms fade to silence.
        const double tail = std::min(1.0, (seconds - t) / 0.010);
        // Clamping to -1..1 before scaling by 14,000 keeps every sample within the int16 range.
        samples[std::size_t(i)] = std::int16_t(std::lround(std::clamp(v * tail, -1.0, 1.0) * 14000));
    }
    return art::wav_mono16(samples, kRate);
}

}  // namespace

std::vector<SoundFile> draw_interface_sounds() {
    return {
        {"NAME", render(0.26, {{0, 660, 0, 14, 0.5}, {0.09, 990, 0, 12, 0.5}})},
        {"TICK", render(0.05, {{0, 2400, 0, 120, 0.45}}, 0.5, 5)},
        {"TICK2", render(0.09, {{0, 3000, 0, 110, 0.4}, {0.045, 3000, 0, 110, 0.35}}, 0.3, 9)},
        {"COMBO", render(0.08, {{0, 1400, 2000, 45, 0.5}})},
        {"CANCEL", render(0.15, {{0, 1320, 0, 30, 0.5}, {0.06, 880, 0, 30, 0.5}})},
    };
}

}  // namespace tour::artgen
