// Installs a setup package into <parent folder>/<tour name>.
//
// Every record is checked before anything is written; a damaged package
// writes nothing. Files are written only through an open handle of the
// install folder, so no name and no symbolic link planted inside it can
// lead elsewhere; each file is written under a temporary name and renamed
// into place, so a failed file leaves the earlier copy intact. Files that
// are refused or cannot be written are counted and named, never lost
// silently.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "setup/package_reader.h"

namespace tour::setup {

inline constexpr const char* kInstallCompleted =
    "Installing the Virtual Tour completed successfully";
inline constexpr const char* kReplaceQuestion = "Replace existing copy of the Virtual Tour ?";

struct InstallRequest {
    std::filesystem::path parent;  // the folder below which the tour folder goes
    // Asked when the tour folder exists already: true replaces it.
    std::function<bool()> confirm_replace;
    // After each record: records done so far and all records.
    std::function<void(std::uint64_t done, std::uint64_t total)> progress;
    // After each file: the file and whether it was written.
    std::function<void(const PackedFile& file, bool written)> file_done;
};

struct InstallResult {
    enum class Outcome {
        kInstalled,  // the records were written (see skipped and failed)
        kRefused,    // the tour folder exists and was not to be replaced
        kDamaged,    // the package is damaged: nothing was written
        kNoFolder,   // the tour folder could not be made or opened
    };
    Outcome outcome = Outcome::kDamaged;
    std::filesystem::path folder;     // the install folder
    std::uint64_t files_written = 0;
    bool start_file_written = false;
    std::vector<std::string> skipped;  // refused: a symbolic link on the way
    std::vector<std::string> failed;   // could not be written, with the reason
    std::uint64_t tail_bytes = 0;      // a damaged end of the package, not installed
    std::string message;               // what to tell the user at the end

    bool complete() const {
        return outcome == Outcome::kInstalled && skipped.empty() && failed.empty() &&
               tail_bytes == 0;
    }
};

// The parent folder without trailing "/" (or "\"), then the tour name.
std::filesystem::path install_folder_for(const std::filesystem::path& parent,
                                         const std::string& tour_name);

// Runs the installation of an open package (its header must be sound).
InstallResult install_package(const PackageReader& package, const InstallRequest& request);

}  // namespace tour::setup
