// Fuzzes the package reader and the installer. The first input byte picks
// the form: 0 - the input is the whole package file (marker search and
// header); otherwise the rest describes records compactly, which are
// expanded to full records behind a marker, read, checked and installed
// into a scratch folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "setup/installer.h"
#include "setup/package_reader.h"

using namespace tour::setup;

namespace {

UniqueFd memory_file(const std::vector<std::uint8_t>& bytes) {
    UniqueFd fd(::memfd_create("package", MFD_CLOEXEC));
    if (!bytes.empty() && ::write(fd.get(), bytes.data(), bytes.size()) < 0) return {};
    return fd;
}

// Each record: name length (1 byte), name, length (2 bytes), kind (1),
// panorama count (1), then as many data bytes as fit up to the length.
std::vector<std::uint8_t> expand(const std::uint8_t* p, std::size_t size) {
    std::vector<std::uint8_t> out;
    std::string marker = setup_marker();
    out.insert(out.end(), marker.begin(), marker.end());
    RecordBytes record;
    std::size_t at = 0;
    for (int n = 0; n < 8 && at < size; ++n) {
        std::size_t name_size = p[at++];
        name_size = std::min(name_size, size - at);
        std::string name(reinterpret_cast<const char*>(p + at), name_size);
        at += name_size;
        if (at + 4 > size) break;
        std::int32_t length = static_cast<std::int16_t>(p[at] | p[at + 1] << 8);
        std::int32_t kind = p[at + 2] % 4;
        std::int32_t panoramas = static_cast<std::int8_t>(p[at + 3]);
        at += 4;
        std::size_t data = std::min<std::size_t>(length < 0 ? 0 : length, size - at);
        encode_record(name, std::span(p + at, data), kind, panoramas, record);
        for (int i = 0; i < 4; ++i)
            record[kLengthOffset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(length) >> (8 * i));
        at += data;
        out.insert(out.end(), record.begin(), record.end());
    }
    out.insert(out.end(), p + at, p + size);  // leftover: a damaged tail
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::vector<std::uint8_t> bytes =
        data[0] == 0 ? std::vector<std::uint8_t>(data + 1, data + size) : expand(data + 1, size - 1);
    PackageReader package(memory_file(bytes));
    if (!package.ok()) return 0;
    // A scratch folder for the whole run, removed at exit.
    static const struct Scratch {
        std::filesystem::path path;
        Scratch() {
            std::string pattern = (std::filesystem::temp_directory_path() / "setup-fuzz-XXXXXX").string();
            path = ::mkdtemp(pattern.data());
        }
        ~Scratch() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } scratch_folder;
    const std::filesystem::path& scratch = scratch_folder.path;
    InstallRequest request;
    request.parent = scratch / "parent";
    install_package(package, request);
    std::error_code ec;
    std::filesystem::remove_all(request.parent, ec);
    // Anything beside "parent" in the scratch folder was written outside.
    for (const auto& e : std::filesystem::directory_iterator(scratch, ec)) {
        (void)e;
        std::abort();
    }
    return 0;
}
