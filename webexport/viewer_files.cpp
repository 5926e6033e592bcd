/*
 * Serves the viewer's bundled files by name from the embedded table.
 */
#include "webexport/viewer_files.h"

#include "tour_viewer_embedded.h"

namespace tour::webexport {

std::span<const std::uint8_t> viewer_file(std::string_view name) { return tour_viewer_embedded::find(name); }

}  // namespace tour::webexport
