/*
 * Loads a project file whole into memory and passes its bytes through loaded_text(), so the tab
 * before each line's first "=" is in place. A folder, a file that cannot be opened or read, and a
 * file over kMaxProjectFileSize each leave the outcome unloaded, with the reason in `message`.
 * Saving hands the text unchanged to platform::write_file_atomically.
 */
#include "pathutil/project_file_text.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>

#include "pathutil/project_text.h"
#include "platform/atomic_file.h"

namespace tour::pathutil {

LoadedFile load_project_file(const std::filesystem::path& file) {
    LoadedFile result;
    std::error_code ec;
    // Checked before opening, so a folder gets its own message; `ec` swallows any error here and
    // leaves the open below to report it.
    if (std::filesystem::is_directory(file, ec)) {
        result.message = file.string() + ": is a folder, not a project file";
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.message = file.string() + ": " + std::strerror(errno);
        return result;
    }
    std::string bytes;
    char buffer[1 << 16];
    // read() fails on the last, short chunk, but gcount() still holds the bytes that arrived, so
    // they are appended too. The size is checked after each 64 KiB chunk, so reading stops soon
    // after the limit is passed, and a file of exactly 64 MiB still loads.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxProjectFileSize) {
            result.outcome = LoadedFile::Outcome::kTooLarge;
            result.message = file.string() + ": larger than 64 MB, not a project file";
            return result;
        }
    }
    // bad() marks a real read error; reaching the end sets only eof and fail, which is how the
    // loop ends normally.
    if (in.bad()) {
        result.message = file.string() + ": cannot be read";
        return result;
    }
    result.outcome = LoadedFile::Outcome::kLoaded;
    result.text = loaded_text(bytes);
    return result;
}

std::filesystem::path with_project_extension(const std::filesystem::path& file) {
    // "moved" becomes "moved.spi", while "notes.txt" stays as it is.
    if (file.has_extension()) return file;
    std::filesystem::path out = file;
    out += ".spi";
    return out;
}

std::string save_project_file(const std::filesystem::path& file, const std::string& text) {
    return platform::write_file_atomically(
        file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace tour::pathutil
