// Fuzzes the installer stub's reading of its own file: any bytes, and the
// payload it reports must stand behind the first marker, inside the file.
//
// The stub reads its file in chunks of 1 MiB. An input that starts with
// 0xFE and an offset byte b is placed at 1 MiB - 32 + b % 48 in a file of
// zeros (a hole, cheap to make), so a marker near its start falls across
// the boundary of the first two chunks; any other input is the file itself.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "saverpack/stub/file_data_marker.h"
#include "saverpack/stub/saver_payload.h"

namespace {

constexpr std::size_t kChunk = 1 << 20;  // the stub's read size
constexpr std::uint8_t kAcrossChunks = 0xFE;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tour::saverpack;
    std::size_t at = 0;
    if (size >= 2 && data[0] == kAcrossChunks) {
        at = kChunk - 32 + data[1] % 48;
        data += 2;
        size -= 2;
    }
    int fd = ::memfd_create("setup", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(at)) != 0) std::abort();
    if (::pwrite(fd, data, size, static_cast<off_t>(at)) != static_cast<ssize_t>(size)) std::abort();
    const SaverPayload p = find_saver_payload(fd);
    ::close(fd);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t first = bytes.find(file_data_marker());
    if (first == std::string_view::npos) {
        if (p.outcome != SaverPayload::Outcome::kNoMarker) std::abort();
        return 0;
    }
    if (p.offset != at + first + kFileDataMarkerSize || p.offset + p.size != at + size) std::abort();
    if (p.found() != (p.size >= kMinimumSaverSize)) std::abort();
    return 0;
}
