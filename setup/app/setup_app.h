// The installer's start with a window: reads the package at the end of its
// own file and shows the setup window.
#pragma once
#include <filesystem>

namespace tour::setup {

int run_setup_window(int argc, char** argv, const std::filesystem::path& own_file);

}  // namespace tour::setup
