// The installer stub with message boxes and its sound.
#pragma once
#include <filesystem>

namespace tour::saverpack {

int run_stub_window(int argc, char** argv, const std::filesystem::path& own_file);

}  // namespace tour::saverpack
