// The installer's places and its desktop launcher: the default parent
// folder, and the launcher "<tour name>.desktop" that starts an installed
// tour (or opens a web tour's page) from the desktop.
#pragma once
#include <filesystem>
#include <string>

#include "setup/package_reader.h"

namespace tour::setup {

// The folder below which tours are installed unless the user picks
// another: $PROGRAMFILES when set, otherwise the per-user programs folder.
std::filesystem::path default_parent_folder();

// Where the launcher goes: the user's desktop, else the current folder.
std::filesystem::path launcher_folder();

// Writes "<tour name>.desktop" into `folder` for the tour installed in
// `install_folder`. Returns the launcher's path, or empty when it could
// not be written (a launcher is a convenience: its failure is not an error
// of the installation).
std::filesystem::path write_tour_launcher(const PackageHeader& header,
                                          const std::filesystem::path& install_folder,
                                          const std::filesystem::path& folder);

}  // namespace tour::setup
