// The project check: every problem of a project at once, before it is
// compiled or published. Errors are what would stop the compile or break
// the tour (a file that is missing, a picture that is no panorama, a hot
// spot that leads nowhere); warnings are what works but is probably not
// what was meant (a panorama nothing leads to, hot spots on top of each
// other). The files the project names are opened, and pictures measured
// from their headers; nothing is decoded in full and nothing is written.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "project/project_file.h"
#include "project/tour_project.h"

namespace tour::check {

enum class Severity { kError, kWarning };

struct CheckEntry {
    Severity severity = Severity::kError;
    int panorama = 0;          // 1-based; 0 for the project as a whole
    std::string panoramaName;  // the panorama's display name; empty for the project
    std::string message;       // one line

    friend bool operator==(const CheckEntry&, const CheckEntry&) = default;
};

struct CheckOptions {
    std::filesystem::path projectFolder;  // relative paths are taken inside it
    bool webExport = false;               // also the checks of a web export
    project::ReadResult read;             // what the reader left out of the tables
};

struct CheckReport {
    std::vector<CheckEntry> entries;  // the project's first, then by panorama

    int errors() const;
    int warnings() const;
};

CheckReport check_project(const project::TourProject& project, const CheckOptions& options);

struct FileCheck {
    enum class Outcome {
        kChecked,     // the report holds the check's entries
        kUnreadable,  // the project file could not be read (see message)
    };
    Outcome outcome = Outcome::kUnreadable;
    std::string message;
    CheckReport report;
};

// Reads the project file (its own folder is the project folder) and checks it.
FileCheck check_project_file(const std::filesystem::path& file, bool webExport = false);

// "error" or "warning".
std::string_view severity_word(Severity severity);

// The entry as one line: "error: panorama 3 (hall): sound not found: ...",
// or without the panorama part for the project as a whole.
std::string entry_line(const CheckEntry& entry);

}  // namespace tour::check
