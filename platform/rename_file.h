// Renaming a file without ever replacing another one.
#pragma once
#include <filesystem>
#include <system_error>

namespace tour::platform {

// Renames `from` to `to` when nothing named `to` exists; an existing `to`
// gives std::errc::file_exists and both files stay as they were. The test
// and the rename are one step where the file system allows it.
std::error_code rename_without_replacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tour::platform
