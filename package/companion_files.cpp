/*
 * Takes the file name up to its first dot and adds the extension in the same folder; for example,
 * "tour.v2.exe" with ".spd" gives "tour.spd", and a name with no dot is kept whole.
 */
#include "package/companion_files.h"

namespace tour::package {

std::filesystem::path companion_path(const std::filesystem::path& program,
                                     std::string_view extension) {
    std::string name = program.filename().string();
    name = name.substr(0, name.find('.'));
    name += extension;
    return program.parent_path() / name;
}

}  // namespace tour::package
