// Any bytes as a tour program with its external panorama file and object
// file (see fuzz_tours.h for the form of an input): the reader must stay
// inside them. In the program part, bytes 0xF0..0xFB stand for the twelve
// block markers and 0xFC for the panorama separator, so the fuzzer reaches
// well-formed and half-formed packages quickly.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "package/package_reader.h"
#include "package/tests/fuzz_tours.h"

using namespace tour::package;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::TourParts parts = fuzzing::split_parts(std::span(data, size));
    const std::vector<std::uint8_t> program = fuzzing::expand_markers(parts.program);
    PackageReader reader;
    if (!reader.open_bytes(program, parts.panorama_file, parts.object_file).empty()) return 0;
    std::size_t total = 0;
    for (std::size_t p = 0; p <= reader.panorama_count() + 1; ++p) {
        total += reader.picture(p).size() + reader.sound(p).size() + reader.text(p).size();
        total += reader.list_entry(p).name.size() + reader.movie(p).size();
        total += static_cast<std::size_t>(reader.hot_spots(p).spots[0].column & 1);
        total += static_cast<std::size_t>(reader.start_yaw(p) & 1);
    }
    for (auto s : reader.background_sounds()) total += s.size();
    for (const auto& p : reader.objects().panoramas)
        for (auto picture : p.pictures) total += picture.size();
    return total == 1 ? 0 : 0;
}
