/*
 * Finds the running executable by reading /proc/self/exe; any error gives an empty path, whose
 * parent is empty too.
 */
#include "platform/own_file.h"

namespace tour::platform {

std::filesystem::path own_file() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : p;
}

std::filesystem::path own_folder() { return own_file().parent_path(); }

}  // namespace tour::platform
