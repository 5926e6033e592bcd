/*
 * Sorts an object slot's file into an ObjectFileKind by checking in a fixed order: blank file or
 * name, web link, ".jpg", then the copied kinds. Among the copied kinds, ".exe" is split further
 * by whether a tour or panorama number is set. Extensions are compared without regard to case.
 */
#include "compiler/object_kinds.h"

#include <algorithm>
#include <string_view>

#include "platform/file_kinds.h"

namespace tour::compiler {

using platform::ends_with_nocase;

namespace {

// An empty string counts as blank, as does one made only of spaces and NUL characters.
bool is_blank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\0'; });
}

// Object files that are copied into the tour's "OBJ" folder: the player
// opens them there.
bool is_copied_object(std::string_view path) {
    return platform::is_movie_file(path) || ends_with_nocase(path, ".swf") || ends_with_nocase(path, ".exe") ||
           platform::is_web_page_file(path);
}

}  // namespace

ObjectFileKind object_file_kind(const project::TourObject& object) {
    const std::string& path = object.file;
    if (is_blank(path) || is_blank(object.name)) return ObjectFileKind::kNone;
    // Whatever is_web_link accepts is decided here, before any extension check.
    if (project::is_web_link(path)) return ObjectFileKind::kWebLink;
    if (ends_with_nocase(path, ".jpg")) return ObjectFileKind::kPicture;
    if (!is_copied_object(path)) return ObjectFileKind::kOther;
    // "next.exe" with transitionTour 2 is a kTourLink; the same file with both numbers at zero is
    // kCopied.
    const bool tour_link = ends_with_nocase(path, ".exe") &&
                           (object.transitionTour > 0 || object.transitionPanorama > 0);
    return tour_link ? ObjectFileKind::kTourLink : ObjectFileKind::kCopied;
}

}  // namespace tour::compiler
