// The stub's reading of its own file: where the screen saver behind the
// marker starts and how long it is. The file is read in chunks, never whole:
// a tour's screen saver may be hundreds of megabytes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace tour::saverpack {

// The message of a setup program without a usable screen saver.
inline constexpr const char* kSaverFileError = "Screen Saver file Error";

struct SaverPayload {
    enum class Outcome {
        kFound,
        kCannotRead,  // the file cannot be opened or read
        kNoMarker,    // no marker: not a setup program
        kTooSmall,    // fewer than 20,000 bytes behind the marker
    };
    Outcome outcome = Outcome::kCannotRead;
    std::uint64_t offset = 0;  // the first byte after the first marker
    std::uint64_t size = 0;    // bytes from there to the end of the file
    std::string detail;        // what was wrong, for the command line

    bool found() const { return outcome == Outcome::kFound; }
};

// Searches the open file `fd` (from its start) for the first marker.
SaverPayload find_saver_payload(int fd);
SaverPayload find_saver_payload(const std::filesystem::path& file);

}  // namespace tour::saverpack
