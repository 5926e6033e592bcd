// What the project check learns about a file it names: whether it can be
// read, and for a picture its size. Pictures are measured from their header
// alone (the decoder's size-only request), so a tour of large panoramas is
// checked without decoding any of them.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "imaging/decode_picture.h"

namespace tour::check {

enum class FileState { kReadable, kMissing, kNotAFile, kUnreadable };

// Opens the file for reading and closes it again.
FileState probe_file(const std::filesystem::path& path);

struct PictureProbe {
    FileState state = FileState::kMissing;
    std::optional<imaging::PictureSize> size;  // when readable and its header decodes
};

// Reads the head of the file (more only when the header lies further in)
// and asks the decoder for the size.
PictureProbe probe_picture(const std::filesystem::path& path);

// "not found", "is not a file", "cannot be read"; empty for a readable file.
std::string_view describe(FileState state);

}  // namespace tour::check
