// The builder's window program: `ql_ktx` without a command, or with a
// project file to open.
#pragma once
#include <filesystem>
#include <optional>

namespace tour::builder {

int run_builder_window(int argc, char** argv, const std::optional<std::filesystem::path>& project);

}  // namespace tour::builder
