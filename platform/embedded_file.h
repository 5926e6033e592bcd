// A file carried inside a program, embedded at build time (see
// cmake/EmbedFiles.cmake): its name and its bytes, read-only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tour {

struct EmbeddedFile {
    std::string_view name;
    std::span<const std::uint8_t> bytes;
};

// The bytes of the entry called `name` (exact match), or an empty span.
inline std::span<const std::uint8_t> find_embedded(std::span<const EmbeddedFile> files,
                                                   std::string_view name) {
    for (const auto& f : files)
        if (f.name == name) return f.bytes;
    return {};
}

}  // namespace tour
