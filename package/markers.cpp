#include "package/markers.h"

namespace tour::package {

namespace {

// The pieces live in separate arrays and are read through a pointer the
// optimiser cannot see through, so no whole marker is ever folded into
// the program's constant data.
const char kMarkerHead[] = "Zode";
const char kMarkerTails[kBlockCount][6] = {"v:SKN", "v:SND", "v:BGS", "v:YAW", "v:HOM", "v:LST",
                                           "v:MAP", "v:LOP", "v:HOT", "v:AVI", "v:ICO", "v:NAM"};
const char kSeparatorHead[] = "V.e.l.m.o.r ";
const char kSeparatorTail[] = "Q.u.a.d.r.i.l.o.s";

const char* opaque(const char* p) {
    asm volatile("" : "+r"(p));
    return p;
}

std::string join(const char* head, const char* tail) {
    std::string s(opaque(head));
    s += opaque(tail);
    return s;
}

}  // namespace

std::string_view block_letters(Block kind) {
    return std::string_view(kMarkerTails[static_cast<std::size_t>(kind)] + 2, 3);
}

std::string block_marker(Block kind) {
    return join(kMarkerHead, kMarkerTails[static_cast<std::size_t>(kind)]);
}

std::string separator_text() { return join(kSeparatorHead, kSeparatorTail); }

std::string separator() {
    std::string s("\x07\x01\x00\x10", 4);
    return s + separator_text();
}

}  // namespace tour::package
