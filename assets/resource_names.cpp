/*
 * Builds resource names from skin numbers and skin names, and compares names with ASCII-only case
 * folding. Bytes outside 'a'..'z' are compared exactly.
 */
#include "assets/resource_names.h"

#include <cstdio>

namespace tour::assets {

namespace {

char to_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

std::string skin_list_name(int n) {
    if (n < 0 || n >= kSkinCount) return {};
    char text[8];
    // Numbers 0..16 give "SkinNN" and 17..33 "Ovl_NN". Each result has six characters, which fits
    // the 8-byte buffer with its terminator.
    std::snprintf(text, sizeof text, n < 17 ? "Skin%02d" : "Ovl_%02d", n);
    return text;
}

std::string skin_picture_name(std::string_view skin_name) {
    // Names shorter than two characters take the whole name as their tail, so "ab" gives "abjab"
    // and "" gives "j". substr(0, 4) clamps to short names.
    const std::size_t tail = std::min<std::size_t>(2, skin_name.size());
    return std::string(skin_name.substr(0, 4)) + "j" + std::string(skin_name.substr(skin_name.size() - tail));
}

bool same_resource_name(std::string_view a, std::string_view b) {
    // A length mismatch settles the answer before any character is folded, so "SKINJ0" never
    // equals "SKINJ07".
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (to_upper(a[i]) != to_upper(b[i])) return false;
    return true;
}

std::string upper(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = to_upper(c);
    return out;
}

}  // namespace tour::assets
