// Any bytes as a tour program with an object file and a panorama file:
// the reader must stay inside them. Bytes 0xF0..0xFB of the input stand
// for the twelve block markers and 0xFC for the panorama separator, so
// the fuzzer reaches well-formed and half-formed packages quickly.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "package/package_reader.h"

using namespace tour::package;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        std::string text;
        if (data[i] >= 0xF0 && data[i] < 0xF0 + kBlockCount)
            text = block_marker(static_cast<Block>(data[i] - 0xF0));
        else if (data[i] == 0xFC)
            text = separator();
        if (text.empty())
            bytes.push_back(data[i]);
        else
            bytes.insert(bytes.end(), text.begin(), text.end());
    }
    PackageReader reader;
    if (!reader.open_bytes(bytes, bytes, bytes).empty()) return 0;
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
