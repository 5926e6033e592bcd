#include "assets/artgen/chimes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tour::artgen {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979;

// A bell note: a fundamental with two inharmonic partials, a fast attack
// and an exponential decay; `start` and the note's length in samples.
void add_bell(std::vector<double>& s, int start, double frequency, double decay, double level) {
    for (std::size_t i = static_cast<std::size_t>(start); i < s.size(); ++i) {
        const double t = double(i - static_cast<std::size_t>(start)) / kRate;
        const double attack = std::min(1.0, t * 400);
        const double tone = std::sin(2 * kPi * frequency * t) + 0.35 * std::sin(2 * kPi * frequency * 2.76 * t) +
                            0.15 * std::sin(2 * kPi * frequency * 5.4 * t);
        s[i] += level * attack * std::exp(-t * decay) * tone;
    }
}

art::Bytes to_wave(const std::vector<double>& s) {
    std::vector<std::int16_t> samples(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double fade = i + 300 > s.size() ? double(s.size() - i) / 300 : 1.0;  // no click at the end
        samples[i] = std::int16_t(std::lround(std::clamp(fade * s[i], -1.0, 1.0) * 20000));
    }
    return art::wav_mono16(samples, kRate);
}

}  // namespace

art::Bytes draw_config_sound() {
    std::vector<double> s(4519, 0.0);
    add_bell(s, 0, 784, 14, 0.45);     // G5
    add_bell(s, 1600, 1175, 12, 0.45); // D6
    return to_wave(s);
}

art::Bytes draw_ok_sound() {
    std::vector<double> s(5512, 0.0);
    add_bell(s, 0, 1047, 11, 0.55);  // C6
    return to_wave(s);
}

}  // namespace tour::artgen
