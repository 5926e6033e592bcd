/*
 * Writes a block's payload into a ByteSink and reports its size, choosing by which of the three
 * variant alternatives it holds. Caller-held bytes and owned text go to the sink in a single
 * write. A file path is opened and copied through a 128 KiB buffer instead. Errors come back as
 * text, empty on success, taken from the sink's own error or built from errno with strerror.
 */
#include "package/payload.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace tour::package {

namespace {

constexpr std::size_t kChunkSize = 128 * 1024;

// Reads errno when called, so it must run straight after the failing system call, before anything
// else can change errno.
std::string system_error(const std::string& what) { return what + ": " + std::strerror(errno); }

// Reads until read returns 0 and hands each chunk to the sink, stopping at the first read or sink
// failure. Once the open has succeeded, the descriptor is closed on every path.
std::string stream_file(ByteSink& sink, const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return system_error("cannot open " + path.string());
    std::vector<std::uint8_t> chunk(kChunkSize);
    std::string error;
    for (;;) {
        ssize_t n = ::read(fd, chunk.data(), chunk.size());
        // An interrupted read is retried rather than reported as an error.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = system_error("cannot read " + path.string());
            break;
        }
        if (n == 0) break;
        // Only the n bytes actually read are passed on, so a short read of 1000 bytes into the
        // 131072-byte buffer writes exactly 1000.
        if (!sink.write(std::span(chunk.data(), static_cast<std::size_t>(n)))) {
            error = sink.error();
            break;
        }
    }
    ::close(fd);
    return error;
}

}  // namespace

std::optional<std::uint64_t> payload_size(const Payload& payload) {
    if (auto* bytes = std::get_if<std::span<const std::uint8_t>>(&payload)) return bytes->size();
    if (auto* text = std::get_if<std::string>(&payload)) return text->size();
    std::error_code ec;
    // The error_code overload turns a missing or unreadable file into nullopt instead of an
    // exception.
    auto size = std::filesystem::file_size(std::get<std::filesystem::path>(payload), ec);
    if (ec) return std::nullopt;
    return size;
}

std::string write_payload(ByteSink& sink, const Payload& payload) {
    bool ok = true;
    if (auto* bytes = std::get_if<std::span<const std::uint8_t>>(&payload))
        ok = sink.write(*bytes);
    else if (auto* text = std::get_if<std::string>(&payload))
        ok = sink.write(std::string_view(*text));
    else
        return stream_file(sink, std::get<std::filesystem::path>(payload));
    // The sink's error text is used only when its write reported failure.
    return ok ? std::string() : sink.error();
}

}  // namespace tour::package
