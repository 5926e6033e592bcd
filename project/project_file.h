// The project file (".spi"): a text file of "##QL_XXX = value" lines with
// CR LF line ends and no byte-order mark, written by ProjectWriter and read
// by ProjectReader. Comment lines start with ";".
//
//   ;QL_KTX virtual tour project 12-31-2025 18:05:00
//   ##QL_EXE = LOCAL                      path mode, always before any path
//   ##QL_SKN = skin00 ...                 project-wide values
//   ##QL_WTT = title|company|...          title window texts
//   ##QL_QLF = \QLF\hall.jpg              then one block per panorama:
//   ##QL_SND ... ##QL_HOT ... ##QL_OBJ0..9 ... ##QL_MOV0..9 ... ##QL_AVI
//   ##QL_BSN = \BGSOUND\music.mp3         background sounds
//
// The reader is lenient: indented lines, keys in any order after ##QL_EXE,
// unknown keys and garbage lines are accepted; what was readable is kept.
#pragma once
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "project/tour_project.h"

namespace tour::project {

// The keys of the project file.
inline constexpr std::string_view kKeyPrefix = "##QL_";

struct ReadResult {
    std::string error;  // empty when the file was read
    int ignoredPanoramas = 0;        // entries beyond the 200 rows of the table
    int ignoredBackgroundSounds = 0;

    bool ok() const { return error.empty(); }
    // A warning for the user about ignored entries, empty when there are none.
    std::string warning() const;
};

class ProjectReader {
public:
    // Paths of a LOCAL project are resolved against `projectFolder`.
    explicit ProjectReader(std::filesystem::path projectFolder);

    // Decides whether a custom skin file is kept (the builder checks that it
    // decodes to at least 100 x 100 pixels). By default: the file exists.
    std::function<bool(const std::filesystem::path&)> acceptCustomSkin;

    // Clears `project` and fills it from the text of a project file.
    ReadResult read_text(std::string_view text, TourProject& project) const;
    // The same from a file; an unreadable file leaves `project` cleared and
    // gives an error.
    ReadResult read_file(const std::filesystem::path& file, TourProject& project) const;

private:
    std::filesystem::path projectFolder_;
};

// Reads `file` with its own folder as the project folder.
ReadResult read_project_file(const std::filesystem::path& file, TourProject& project);

class ProjectWriter {
public:
    explicit ProjectWriter(const TourProject& project) : project_(project) {}

    // The whole file, its first line stamped with `localTime`.
    std::string text(const std::tm& localTime) const;
    // Writes the file crash-safe: a temporary file beside `file` is renamed
    // over it only when complete. Returns an empty string on success,
    // otherwise the reason; the previous file is then untouched.
    std::string save(const std::filesystem::path& file) const;

private:
    const TourProject& project_;
};

}  // namespace tour::project
