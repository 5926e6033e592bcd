/*
 * Writes and reads the external panorama file, whose pictures sit in equal-size slots between two
 * copies of one header. The writer builds the header once from the random generator and the slot
 * size. It then streams each picture through a counting sink, pads it with spaces to the slot size
 * and repeats the header at the end. Readers check a file with panorama_slot_size and reach slot p
 * by plain arithmetic on that size.
 */
#include "package/panorama_file.h"

#include <cstring>

#include "platform/byte_order.h"

namespace tour::package {

namespace {

// Counts what passes through, so a picture that grows while it is copied
// is caught instead of shifting every slot after it.
class CountingSink : public ByteSink {
public:
    explicit CountingSink(ByteSink& inner) : inner_(inner) {}
    using ByteSink::write;
    bool write(std::span<const std::uint8_t> bytes) override {
        count_ += bytes.size();
        return inner_.write(bytes);
    }
    const std::string& error() const override { return inner_.error(); }
    std::uint64_t count() const { return count_; }

private:
    ByteSink& inner_;
    std::uint64_t count_ = 0;
};

}  // namespace

std::string_view panorama_file_signature() {
    static constexpr char kSignature[] =
        "\x01\xFF\x01\xFE\tQLF\x00\x01"
        "Velmora Imagery Studios Virtual Tour Builder ";
    static_assert(sizeof(kSignature) - 1 == 55);
    // The length is given explicitly because the signature holds a zero byte, where a plain
    // C-string conversion would stop.
    return {kSignature, 55};
}

std::array<std::uint8_t, kPanoramaHeaderSize> panorama_file_header(std::uint32_t slot_size,
                                                                   std::mt19937& random) {
    std::array<std::uint8_t, kPanoramaHeaderSize> h;
    auto sig = panorama_file_signature();
    std::memcpy(h.data(), sig.data(), sig.size());
    std::memset(h.data() + sig.size(), ' ', kSignatureFieldSize - sig.size());
    // One loop fills both random areas, so draws alternate between the area at byte 96 and the one
    // at 8292, after S at 8288; each is 2048 x 4 = 8192 bytes, ending the header at 16,484.
    for (std::size_t i = 0; i < 2048; ++i) {
        platform::put_i32(h, kSignatureFieldSize + 4 * i, static_cast<std::int32_t>(random()));
        platform::put_i32(h, kSlotSizeAt + 4 + 4 * i, static_cast<std::int32_t>(random()));
    }
    platform::put_i32(h, kSlotSizeAt, static_cast<std::int32_t>(slot_size));
    return h;
}

std::string write_panorama_file(ByteSink& sink, std::span<const Payload> pictures,
                                std::uint32_t slot_size, std::mt19937& random) {
    CountingSink out(sink);
    auto failed = [&] { return sink.error().empty() ? std::string("write failed") : sink.error(); };
    const auto header = panorama_file_header(slot_size, random);
    if (!out.write(header)) return failed();
    for (const auto& picture : pictures) {
        const std::uint64_t before = out.count();
        if (auto e = write_payload(out, picture); !e.empty()) return e;
        // Measuring what actually passed through, rather than a size taken beforehand, is what
        // catches a picture that grew while copied.
        const std::uint64_t written = out.count() - before;
        if (written > slot_size) return "a panorama picture changed while it was written";
        // Padding makes every slot exactly slot_size, so slot p always starts at 16,484 + (p - 1)
        // x slot_size.
        if (!out.fill(' ', slot_size - written)) return failed();
    }
    // The same header array is written again, so both copies hold identical random bytes.
    return out.write(header) ? std::string() : failed();
}

std::optional<std::uint32_t> panorama_slot_size(std::span<const std::uint8_t> file) {
    if (file.size() < kPanoramaHeaderSize) return std::nullopt;
    if (std::memcmp(file.data(), panorama_file_signature().data(), kSignatureCompared) != 0)
        return std::nullopt;
    std::int32_t s = platform::get_i32(file, kSlotSizeAt);
    if (s <= 0) return std::nullopt;
    return static_cast<std::uint32_t>(s);
}

std::span<const std::uint8_t> panorama_slot(std::span<const std::uint8_t> file, std::size_t p) {
    auto s = panorama_slot_size(file);
    // Rejecting p - 1 above file size / S before multiplying keeps the offset small, and the
    // product is computed in 64 bits.
    if (!s || p == 0 || p - 1 > file.size() / *s) return {};
    const std::uint64_t at = kPanoramaHeaderSize + static_cast<std::uint64_t>(p - 1) * *s;
    // Example: S = 1000 and a file of 18,484 bytes: slot 2 starts at 17,484 and fits, while slot 3
    // would start at 18,484 with no bytes left, so it is empty.
    if (at > file.size() || file.size() - at < *s) return {};
    return file.subspan(static_cast<std::size_t>(at), *s);
}

}  // namespace tour::package
