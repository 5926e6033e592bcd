/*
 * Writes JSON by hand: json_string first passes the raw bytes through platform::display_text and
 * then escapes the result, and json_number prints a float in the shortest form that reads back as
 * the same value.
 */
#include "player/session/json_text.h"

#include "platform/display_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tour::player {

std::string json_string(std::string_view raw) {
    const std::string text = platform::display_text(raw);
    std::string out = "\"";
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += ch;
        } else if (b < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", b);
            out += esc;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string json_number(float value) {
    if (!std::isfinite(value)) return "null";
    char buf[32];
    // 32 bytes hold any float's shortest form, so r.ptr marks the end of the written digits.
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

}  // namespace tour::player
