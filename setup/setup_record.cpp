#include "setup/setup_record.h"

#include <algorithm>
#include <cstring>

namespace tour::setup {

namespace {

// Held through volatile pointers so that the compiler cannot fold the two
// pieces into one constant.
const char* volatile kMarkerHead = "Setup_0054_f349";
const char* volatile kMarkerTail = "_a287_f677";

void write_int32_le(std::uint8_t* p, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

std::string setup_marker() {
    std::string marker = kMarkerHead;
    marker += kMarkerTail;
    return marker;
}

std::int32_t read_int32_le(const std::uint8_t* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{p[i]} << (8 * i);
    return static_cast<std::int32_t>(v);
}

void encode_record(std::string_view name, std::span<const std::uint8_t> data, std::int32_t kind,
                   std::int32_t panorama_count, RecordBytes& out) {
    std::size_t name_size = std::min(name.size(), kNameSize);
    std::size_t data_size = std::min(data.size(), kChunkSize);
    std::memcpy(out.data(), name.data(), name_size);
    std::memset(out.data() + name_size, ' ', kNameSize - name_size);
    write_int32_le(out.data() + kLengthOffset, static_cast<std::int32_t>(data_size));
    if (data_size > 0) std::memcpy(out.data() + kDataOffset, data.data(), data_size);
    std::memset(out.data() + kDataOffset + data_size, ' ', kChunkSize - data_size);
    write_int32_le(out.data() + kKindOffset, kind);
    write_int32_le(out.data() + kPanoramaCountOffset, panorama_count);
}

std::string decode_name(std::span<const std::uint8_t> name_field) {
    std::size_t n = std::min(name_field.size(), kNameSize);
    while (n > 0 && (name_field[n - 1] == ' ' || name_field[n - 1] == 0)) --n;
    return std::string(reinterpret_cast<const char*>(name_field.data()), n);
}

SetupRecord decode_record(std::span<const std::uint8_t, kRecordSize> bytes) {
    SetupRecord r;
    r.name = decode_name(bytes.first(kNameSize));
    r.length = read_int32_le(bytes.data() + kLengthOffset);
    std::size_t valid = r.length < 0 ? 0 : std::min<std::size_t>(r.length, kChunkSize);
    r.data = bytes.subspan(kDataOffset, valid);
    r.kind = read_int32_le(bytes.data() + kKindOffset);
    r.panorama_count = read_int32_le(bytes.data() + kPanoramaCountOffset);
    return r;
}

}  // namespace tour::setup
