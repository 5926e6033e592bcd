// Writes the sounds the media tests play into the folder given: a short
// and a long sine tone as WAVE files, the two tones that the build then
// encodes as MP3 (one second, and thirty seconds for tests that must not
// outlast it whatever the machine's load), and a MIDI tune of four notes.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/art/file_formats.h"

namespace {

std::vector<std::int16_t> sine(double seconds, double frequency) {
    constexpr int kRate = 44100;
    std::vector<std::int16_t> s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::int16_t>(16000 * std::sin(2 * M_PI * frequency * double(i) / kRate));
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_test_sounds FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    using tour::art::wav_mono16;
    tour::art::write_file(dir + "/tone.wav", wav_mono16(sine(0.5, 440), 44100));
    tour::art::write_file(dir + "/long.wav", wav_mono16(sine(2.0, 330), 44100));
    tour::art::write_file(dir + "/for_mp3.wav", wav_mono16(sine(1.0, 550), 44100));
    tour::art::write_file(dir + "/for_long_mp3.wav", wav_mono16(sine(30.0, 550), 44100));
    const tour::art::MidiNote notes[] = {{0.0, 0.25, 60, 110}, {0.25, 0.25, 64, 110},
                                         {0.5, 0.25, 67, 110}, {0.75, 0.25, 72, 110}};
    tour::art::write_file(dir + "/tune.mid", tour::art::midi_file(notes, 0));
    return 0;
}
