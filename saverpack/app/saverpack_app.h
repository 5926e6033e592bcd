// saverpack with its window.
#pragma once
#include <cstdint>
#include <span>

namespace tour::saverpack {

int run_saverpack_window(int argc, char** argv, std::span<const std::uint8_t> stub);

}  // namespace tour::saverpack
