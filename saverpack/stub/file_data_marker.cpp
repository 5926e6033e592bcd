#include "saverpack/stub/file_data_marker.h"

namespace tour::saverpack {

namespace {

// Kept apart so that the whole marker stands nowhere in a program's bytes.
const char* const kMarkerHead = "$QL_FILE";
const char* const kMarkerTail = "DATA";

}  // namespace

std::string file_data_marker() {
    std::string marker = kMarkerHead;
    marker += kMarkerTail;
    return marker;
}

}  // namespace tour::saverpack
