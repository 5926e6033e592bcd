// Making a screen saver setup program: the installer stub, the marker and
// the screen saver's bytes, written crash-safely as an executable file.
#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <span>
#include <string>

namespace tour::saverpack {

// The target with ".exe" appended unless its last four characters are
// ".exe" in any case ("Saver" -> "Saver.exe", "SAVER.EXE" stays).
std::filesystem::path setup_target(const std::filesystem::path& chosen);

struct MadeSetup {
    enum class Outcome { kWritten, kNoSaver, kCannotWrite };
    Outcome outcome = Outcome::kCannotWrite;
    std::string message;  // what went wrong
    std::uint64_t size = 0;
};

// Writes `stub`, the marker and the bytes of `saver` to `target` (replacing
// it only once the new file is complete).
MadeSetup make_saver_setup(std::span<const std::uint8_t> stub, const std::filesystem::path& saver,
                           const std::filesystem::path& target);

// "Compile succeeded at 18:05:09 on 03/07/25" in the user's time and date.
std::string success_message(std::time_t when);

}  // namespace tour::saverpack
