// Reading the logo the converter works on: a square picture of 1000 x 1000
// pixels is taken as it is; a square one of any other size from 100 pixels
// up is scaled to 1000 x 1000; any other picture is refused and what it was
// is said in the status line.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "imaging/image_write.h"
#include "imaging/pixel_image.h"

namespace tour::logo {

inline constexpr std::int32_t kSmallestLogo = 100;
inline constexpr std::int32_t kLargestLogo = 8000;  // a side; larger pictures are refused
inline constexpr const char* kSquareOnly = "Use only square images, with the size 1000x1000 pixels.";

struct LogoPicture {
    enum class Outcome {
        kReady,      // 1000 x 1000 as read
        kScaled,     // square, scaled to 1000 x 1000
        kWrongSize,  // not square, too small or too large, or not a picture
    };
    Outcome outcome = Outcome::kWrongSize;
    std::int32_t width = 0;  // as read; 0 x 0 when the file does not decode
    std::int32_t height = 0;
    imaging::PixelImage image;  // 1000 x 1000, 32-bit, top row first; empty when refused
    std::string status;         // the status line: empty when ready

    bool usable() const { return outcome != Outcome::kWrongSize; }
};

LogoPicture read_logo(std::span<const std::uint8_t> bytes);
LogoPicture read_logo_file(const std::filesystem::path& file);

// " Inadmissible size of the image: 999x1000"
std::string inadmissible_size(std::int32_t width, std::int32_t height);

// `file` with ".jpg" added when its name has no extension.
std::filesystem::path with_logo_extension(const std::filesystem::path& file);

// Converts the logo and writes the strip as a JPEG (quality 80) crash-safely.
// A logo that is not usable is kCannotRead with kSquareOnly.
imaging::ImageWrite write_logo_strip(const LogoPicture& logo, const std::filesystem::path& target);

}  // namespace tour::logo
