// The installer's command line, for unattended installs and scripts:
//   tourinstall --list                   what the package holds
//   tourinstall --target PARENT [--yes]  install into PARENT/<tour name>
// It reads the package at the end of `own_file` (the installer itself).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tour::setup {

// The text of `tourinstall --help`.
std::string install_help();

// Runs the command line; `args` are the arguments after the program name.
// Returns the exit status.
int run_install_command(const std::vector<std::string>& args,
                        const std::filesystem::path& own_file);

}  // namespace tour::setup
