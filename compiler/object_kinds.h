// How the compile treats the file of an object slot, decided by the
// file's kind. The compiler and the project check share this rule.
#pragma once
#include "project/tour_project.h"

namespace tour::compiler {

enum class ObjectFileKind {
    kNone,      // an empty slot (no file or no name): nothing is compiled
    kWebLink,   // an address, stored as it is
    kPicture,   // ".jpg": packed into the object file; must exist
    kCopied,    // a video, Flash movie, program or local web page (".htm",
                // ".html"): copied into "OBJ"; must exist
    kTourLink,  // ".exe" with a tour or panorama number: starts another tour
                // or the map program; must exist, is not copied
    kOther,     // any other kind: neither looked for nor copied
};

ObjectFileKind object_file_kind(const project::TourObject& object);

}  // namespace tour::compiler
