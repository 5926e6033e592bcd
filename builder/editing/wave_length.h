// How long a RIFF WAVE sound lasts, from its header.
#pragma once
#include <cstdint>
#include <span>

namespace tour::builder {

// The length in milliseconds of the "data" chunk at the "fmt " chunk's
// byte rate; 0 for bytes that are not a WAVE file.
int wave_length_ms(std::span<const std::uint8_t> wave);

}  // namespace tour::builder
