// Reading and writing a project file as the path utility does: the whole
// file as text, and back crash-safely.
#pragma once
#include <filesystem>
#include <string>

namespace tour::pathutil {

// Project files are a few hundred kilobytes; a larger file is not one.
inline constexpr std::uintmax_t kMaxProjectFileSize = 64u << 20;

struct LoadedFile {
    enum class Outcome { kLoaded, kCannotRead, kTooLarge };
    Outcome outcome = Outcome::kCannotRead;
    std::string message;  // why it was not loaded
    std::string text;     // as loaded_text() gives it
};

// Reads `file` whole and prepares its text for showing.
LoadedFile load_project_file(const std::filesystem::path& file);

// `file` with ".spi" added when its name has no extension.
std::filesystem::path with_project_extension(const std::filesystem::path& file);

// Writes `text` unchanged to `file` through a temporary file, so a failure
// leaves the previous file intact. Empty on success, else the reason.
std::string save_project_file(const std::filesystem::path& file, const std::string& text);

}  // namespace tour::pathutil
