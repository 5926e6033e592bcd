// The content of one block of a package: bytes held by the caller, an
// owned text, or a file that is streamed when the block is written (so
// a tour of any size never sits in memory whole).
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "package/byte_sink.h"

namespace tour::package {

using Payload = std::variant<std::span<const std::uint8_t>, std::string, std::filesystem::path>;

// Size in bytes; nullopt when a file payload cannot be examined.
std::optional<std::uint64_t> payload_size(const Payload& payload);

// Writes the payload into the sink; a file is read in large chunks.
// Returns an empty string on success, otherwise the reason.
std::string write_payload(ByteSink& sink, const Payload& payload);

}  // namespace tour::package
