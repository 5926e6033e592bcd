// A desktop launcher: a freedesktop ".desktop" file that starts a program
// or opens a document, as a desktop shortcut does elsewhere.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tour::platform {

struct DesktopLauncher {
    std::string name;                      // Name=
    std::string comment;                   // Comment=
    std::vector<std::string> command;      // Exec=, program and arguments
    std::filesystem::path working_folder;  // Path=
};

// The launcher's text, with the command quoted and escaped as the desktop
// entry format wants it.
std::string desktop_entry_text(const DesktopLauncher& launcher);

// Writes the launcher to `file` (replacing it whole, made executable, which
// desktops want before they trust it). Empty on success, else the reason.
std::string write_desktop_launcher(const std::filesystem::path& file,
                                   const DesktopLauncher& launcher);

// The command that opens a document with the desktop's own handler.
std::vector<std::string> open_document_command(const std::filesystem::path& document);

}  // namespace tour::platform
