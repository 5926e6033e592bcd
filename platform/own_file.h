// The running program's own executable file and its folder.
#pragma once
#include <filesystem>

namespace tour::platform {

// The path of the running program's executable file.
std::filesystem::path own_file();

// The folder that holds it.
std::filesystem::path own_folder();

}  // namespace tour::platform
