// What writing a picture file came to: an outcome for the caller to branch
// on and a message to show. Every writer goes through a temporary file, so
// a failure leaves an earlier file of the same name intact.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace tour::imaging {

struct ImageWrite {
    enum class Outcome {
        kWritten,       // the file is complete on disk
        kCannotRead,    // the source picture could not be read, decoded or used
        kCannotEncode,  // no pixels, a size or depth the encoder refuses, or no memory
        kCannotWrite,   // the file system refused the file
    };
    Outcome outcome = Outcome::kWritten;
    std::string message;  // empty when written

    bool ok() const { return outcome == Outcome::kWritten; }
};

// The result of writing `bytes` to `path` crash-safely.
ImageWrite write_picture_bytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace tour::imaging
