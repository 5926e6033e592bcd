// Any bytes as a tour program with an object file: the reader must stay
// inside them.
#include <cstddef>
#include <cstdint>

#include "package/package_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    tour::package::PackageReader reader;
    if (!reader.open_bytes(bytes, bytes, bytes).empty()) return 0;
    std::size_t total = 0;
    for (std::size_t p = 0; p <= reader.panorama_count() + 1; ++p) {
        total += reader.picture(p).size() + reader.sound(p).size() + reader.text(p).size();
        total += reader.list_entry(p).name.size() + reader.movie(p).size();
        total += static_cast<std::size_t>(reader.hot_spots(p).spots[0].column & 1);
    }
    for (auto s : reader.background_sounds()) total += s.size();
    return total == 1 ? 0 : 0;
}
