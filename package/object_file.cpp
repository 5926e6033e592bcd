/*
 * Writes and reads the object file that travels beside a tour program. write_object_file puts out
 * a header, then for each panorama all its object slots followed by its movie points, then a
 * delimiter, then every picture piece each closed by the delimiter, and finally a trailer of
 * random bytes. read_object_file takes the panorama count from its caller, decodes the fixed-size
 * records at computed offsets, and then splits the pieces at successive delimiters, beginning
 * after the one that closes the record area. A short or truncated input leaves the unread parts of
 * the result at their defaults.
 */
#include "package/object_file.h"

#include <algorithm>
#include <cstring>

#include "platform/byte_order.h"
#include "package/fixed_text.h"
#include "package/markers.h"

namespace tour::package {

namespace {

// A slot holds the path at 0 to 254, the name at 255 to 294, the text at 295 to 594 and the long
// text at 595 to 5594. The five int32 values follow at 5595, which gives 5615 bytes in all, as the
// static_assert below checks.
constexpr std::size_t kPathSize = 255, kNameSize = 40, kTextSize = 300, kLongTextSize = 5000;
constexpr std::size_t kNameAt = kPathSize, kTextAt = kNameAt + kNameSize,
                      kLongTextAt = kTextAt + kTextSize, kValuesAt = kLongTextAt + kLongTextSize;
static_assert(kValuesAt + 5 * 4 == kObjectSlotSize);
// An empty slot is written as this folder text alone, followed by zero bytes.
constexpr std::string_view kObjectFolder = "\\OBJ\\";
// Each panorama's record holds all of its slots first and then all of its movie points, so
// panorama p starts at the header size plus p times this size.
constexpr std::size_t kPanoramaRecordSize =
    kObjectsPerPanorama * (kObjectSlotSize + kMoviePointSize);

// Clips the view to the input, so a short file gives a shorter or empty field rather than a read
// past the end.
std::span<const std::uint8_t> field(std::span<const std::uint8_t> in, std::size_t at,
                                    std::size_t size) {
    if (at >= in.size()) return {};
    return in.subspan(at, std::min(size, in.size() - at));
}

// The header has its lead bytes at 0 to 9, the title padded with spaces at 10 to 59 and its tail
// bytes at 60 to 69; every byte after that is zero.
std::array<std::uint8_t, kObjectHeaderSize> header() {
    std::array<std::uint8_t, kObjectHeaderSize> h{};
    const std::uint8_t lead[] = {'M', 'Z', 'p', 0x00, 0x00, 0x08, 0x0F, 0x2B, 0x12, 0xFF};
    const std::uint8_t tail[] = {0x01, 0xFA, 0x04, 0x00, 0x00, 0xFE, 0xFC, 0x07, 0x00, 0x00};
    std::copy(std::begin(lead), std::end(lead), h.begin());
    put_text(std::span(h).subspan(10, 50), "Virtual tour objects");
    std::copy(std::begin(tail), std::end(tail), h.begin() + 60);
    return h;
}

}  // namespace

std::array<std::uint8_t, kObjectSlotSize> encode_object_slot(const ObjectSlotRecord& slot) {
    std::array<std::uint8_t, kObjectSlotSize> out{};
    std::span<std::uint8_t> o(out);
    // The slot's other fields are not written. On reading, this slot comes back as empty because
    // its name field is blank.
    if (slot.empty) {
        std::copy(kObjectFolder.begin(), kObjectFolder.end(), out.begin());
        return out;
    }
    put_text(o.subspan(0, kPathSize), slot.path);
    put_text(o.subspan(kNameAt, kNameSize), slot.name);
    put_text(o.subspan(kTextAt, kTextSize), slot.text);
    put_text(o.subspan(kLongTextAt, kLongTextSize), slot.long_text);
    const std::int32_t values[] = {slot.icon, slot.tour, slot.panorama, slot.x, slot.y};
    for (std::size_t i = 0; i < 5; ++i) platform::put_i32(o, kValuesAt + 4 * i, values[i]);
    return out;
}

ObjectSlotRecord decode_object_slot(std::span<const std::uint8_t> in) {
    ObjectSlotRecord s;
    s.path = trimmed_text(field(in, 0, kPathSize));
    s.name = trimmed_text(field(in, kNameAt, kNameSize));
    s.text = trimmed_text(field(in, kTextAt, kTextSize));
    s.long_text = trimmed_text(field(in, kLongTextAt, kLongTextSize));
    s.icon = platform::get_i32(in, kValuesAt);
    s.tour = platform::get_i32(in, kValuesAt + 4);
    s.panorama = platform::get_i32(in, kValuesAt + 8);
    s.x = platform::get_i32(in, kValuesAt + 12);
    s.y = platform::get_i32(in, kValuesAt + 16);
    // Emptiness is taken from the name alone: a filled slot whose name is empty reads back as
    // empty.
    s.empty = s.name.empty();
    return s;
}

std::string write_object_file(ByteSink& sink, std::span<const PanoramaObjects> panoramas,
                              std::mt19937& random) {
    // Falls back on a generic message when the sink gives no reason.
    auto failed = [&] { return sink.error().empty() ? std::string("write failed") : sink.error(); };
    if (!sink.write(header())) return failed();
    for (const auto& p : panoramas) {
        for (const auto& slot : p.slots)
            if (!sink.write(encode_object_slot(slot))) return failed();
        for (const auto& m : p.movie_points) {
            std::array<std::uint8_t, kMoviePointSize> b;
            platform::put_i32(b, 0, m.x);
            platform::put_i32(b, 4, m.y);
            platform::put_i32(b, 8, m.zoom);
            if (!sink.write(b)) return failed();
        }
    }
    // This delimiter closes the record area. The reader checks for it at exactly this offset
    // before it looks for any pieces.
    if (!sink.write(kObjectDelimiter)) return failed();
    for (const auto& p : panoramas)
        for (const auto& piece : p.pieces) {
            // A non-empty error text from write_payload is passed up as it is.
            if (auto e = write_payload(sink, piece); !e.empty()) return e;
            if (!sink.write(kObjectDelimiter)) return failed();
        }
    // The trailer comes from the caller's generator, so a seeded generator gives the same file
    // each time.
    std::vector<std::uint8_t> trailer(kObjectTrailerSize);
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : trailer) b = static_cast<std::uint8_t>(byte(random));
    return sink.write(trailer) ? std::string() : failed();
}

ObjectFileContent read_object_file(std::span<const std::uint8_t> bytes, std::size_t count) {
    ObjectFileContent content;
    // The count comes from the caller, not from the file; panoramas with no data in the file keep
    // default records.
    content.panoramas.resize(count);
    for (std::size_t p = 0; p < count; ++p) {
        auto rec = field(bytes, kObjectHeaderSize + p * kPanoramaRecordSize, kPanoramaRecordSize);
        auto& out = content.panoramas[p];
        for (std::size_t j = 0; j < kObjectsPerPanorama; ++j) {
            // A slot is decoded only when all of its bytes are present; otherwise it keeps its
            // default.
            if (rec.size() >= (j + 1) * kObjectSlotSize)
                out.slots[j] = decode_object_slot(rec.subspan(j * kObjectSlotSize, kObjectSlotSize));
            // Movie point j lies after all the slots, for example at kObjectsPerPanorama *
            // kObjectSlotSize + j * kMoviePointSize within the record.
            std::size_t m = kObjectsPerPanorama * kObjectSlotSize + j * kMoviePointSize;
            if (rec.size() >= m + kMoviePointSize)
                out.movie_points[j] = {platform::get_i32(rec, m), platform::get_i32(rec, m + 4), platform::get_i32(rec, m + 8)};
        }
    }
    // The pieces are counted from the delimiter that ends the slot area,
    // so a slot text that happens to hold the delimiter shifts nothing.
    std::size_t at = kObjectHeaderSize + count * kPanoramaRecordSize;
    // If the delimiter is not found right at the end of the record area, the content is returned
    // with no pictures.
    if (at > bytes.size() || bytes.size() - at < kObjectDelimiter.size() ||
        std::memcmp(bytes.data() + at, kObjectDelimiter.data(), kObjectDelimiter.size()) != 0)
        return content;
    at += kObjectDelimiter.size();
    for (std::size_t p = 0; p < count; ++p)
        for (std::size_t j = 0; j < kObjectsPerPanorama; ++j) {
            // Searches the raw bytes for the next delimiter; memmem is not stopped by zero bytes,
            // which a picture may hold.
            const void* hit = ::memmem(bytes.data() + at, bytes.size() - at,
                                       kObjectDelimiter.data(), kObjectDelimiter.size());
            std::size_t end = hit ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) -
                                                              bytes.data())
                                  : bytes.size();
            // A piece no longer than kObjectPictureMinimum is left unset. For example, two
            // delimiters with nothing between them give a length of zero.
            if (end - at > kObjectPictureMinimum)
                content.panoramas[p].pictures[j] = bytes.subspan(at, end - at);
            // With no further delimiter, the last piece runs to the end of the file, trailer
            // included, and reading stops there.
            if (!hit) return content;
            // The next piece starts just past this delimiter.
            at = end + kObjectDelimiter.size();
        }
    return content;
}

}  // namespace tour::package
