// Deterministic value noise for the textures of the artwork: the same
// seed gives the same picture on every run.
#pragma once
#include <cstdint>

namespace tour::art {

// A hash of integer lattice coordinates to 0..1.
float lattice(int x, int y, std::uint32_t seed);

// Smoothly interpolated value noise, about one feature per unit.
float value_noise(float x, float y, std::uint32_t seed);

// Sum of `octaves` noises, each twice as fine and half as strong; 0..1.
float fbm(float x, float y, std::uint32_t seed, int octaves = 4);

// A small pseudo-random generator for sounds and scattered details.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float uniform() { return (next() >> 8) * (1.0f / 16777216.0f); }  // 0..1

private:
    std::uint32_t state_;
};

}  // namespace tour::art
