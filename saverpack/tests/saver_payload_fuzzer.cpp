// Fuzzes the installer stub's reading of its own file: any bytes, and the
// payload it reports must stand behind the first marker, inside the file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "saverpack/stub/file_data_marker.h"
#include "saverpack/stub/saver_payload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tour::saverpack;
    int fd = ::memfd_create("setup", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size)) std::abort();
    const SaverPayload p = find_saver_payload(fd);
    ::close(fd);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t first = bytes.find(file_data_marker());
    if (first == std::string_view::npos) {
        if (p.outcome != SaverPayload::Outcome::kNoMarker) std::abort();
        return 0;
    }
    if (p.offset != first + kFileDataMarkerSize || p.offset + p.size != size) std::abort();
    if (p.found() != (p.size >= kMinimumSaverSize)) std::abort();
    return 0;
}
