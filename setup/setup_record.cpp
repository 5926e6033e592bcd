/*
 * Converts between the fixed 33,034-byte record layout and its fields, and builds the setup
 * marker. encode_record clamps and space-pads the name and data into a buffer the caller owns, and
 * writes Length as the clamped data size. decode_record reads the fields back, keeping Length as
 * stored but limiting the data view to what Length and the record allow.
 */
#include "setup/setup_record.h"

#include <algorithm>
#include <cstring>

#include "platform/byte_order.h"

namespace tour::setup {

namespace {

// Held through volatile pointers so that the compiler cannot fold the two
// pieces into one constant.
const char* volatile kMarkerHead = "Setup_0054_f349";
const char* volatile kMarkerTail = "_a287_f677";

}  // namespace

// The two pieces join to kMarkerSize (25) bytes.
std::string setup_marker() {
    std::string marker = kMarkerHead;
    marker += kMarkerTail;
    return marker;
}

void encode_record(std::string_view name, std::span<const std::uint8_t> data, std::int32_t kind,
                   std::int32_t panorama_count, RecordBytes& out) {
    // Clamping keeps both copies inside the record even if a caller passes too much.
    std::size_t name_size = std::min(name.size(), kNameSize);
    std::size_t data_size = std::min(data.size(), kChunkSize);
    std::memcpy(out.data(), name.data(), name_size);
    std::memset(out.data() + name_size, ' ', kNameSize - name_size);
    platform::put_i32(out, kLengthOffset, static_cast<std::int32_t>(data_size));
    // Skipped for empty data, whose pointer may be null.
    if (data_size > 0) std::memcpy(out.data() + kDataOffset, data.data(), data_size);
    std::memset(out.data() + kDataOffset + data_size, ' ', kChunkSize - data_size);
    platform::put_i32(out, kKindOffset, kind);
    platform::put_i32(out, kPanoramaCountOffset, panorama_count);
}

// Drops only trailing spaces and zero bytes, so a name ending in either would come back shortened;
// the writer refuses such names.
std::string decode_name(std::span<const std::uint8_t> name_field) {
    std::size_t n = std::min(name_field.size(), kNameSize);
    while (n > 0 && (name_field[n - 1] == ' ' || name_field[n - 1] == 0)) --n;
    return std::string(reinterpret_cast<const char*>(name_field.data()), n);
}

SetupRecord decode_record(std::span<const std::uint8_t, kRecordSize> bytes) {
    SetupRecord r;
    r.name = decode_name(bytes.first(kNameSize));
    r.length = platform::get_i32(bytes, kLengthOffset);
    // Example: a Length of -5 gives an empty view, while 32,768 or 0x7fffffff give a view of
    // 32,767 bytes. data points into bytes, which must outlive the record.
    std::size_t valid = r.length < 0 ? 0 : std::min<std::size_t>(r.length, kChunkSize);
    r.data = bytes.subspan(kDataOffset, valid);
    r.kind = platform::get_i32(bytes, kKindOffset);
    r.panorama_count = platform::get_i32(bytes, kPanoramaCountOffset);
    return r;
}

}  // namespace tour::setup
