#include "webexport/markup_escape.h"

#include <cstdint>
#include <cstdio>

#include "platform/display_text.h"

namespace tour::webexport {

namespace {

// The next code point of valid UTF-8 `s` at `i`; advances `i`.
std::uint32_t next_code_point(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    // The lead byte fixes how many continuation bytes follow. For E2 82 AC, extra is 2, the mask
    // 0x3F >> 2 = 0x0F keeps the lead byte's low bits (2), and the two 6-bit groups 0x02 and 0x2C
    // give 0x20AC.
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    std::uint32_t cp = b & (0x3F >> extra);
    // The loop stops at the end of `s`, so a cut-off sequence yields a partial value instead of
    // reading past the end.
    for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// Writes a decimal reference, for example 0xE9 as "&#233;".
void append_reference(std::string& out, std::uint32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "&#%u;", static_cast<unsigned>(cp));
    out += buf;
}

// XML 1.0 has no place for the other control characters, even as references.
bool is_xml_char(char c) { return static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string xml_text(std::string_view raw) {
    const std::string text = platform::display_text(raw);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The test uses the unsigned byte, so bytes from 0x80 up pass and UTF-8 sequences stay
        // whole.
        if (!is_xml_char(c)) continue;
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string xml_attribute(std::string_view raw) {
    const std::string text = platform::display_text(raw);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!is_xml_char(c)) continue;
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\n': out += "&#10;"; break;
            case '\r': out += "&#13;"; break;
            case '\t': out += "&#9;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string html_ascii(std::string_view text) {
    const std::string utf8 = platform::display_text(text);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::uint32_t cp = next_code_point(utf8, i);
        switch (cp) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default:
                if (cp >= 0x80 || cp == '\n' || cp == '\r' || cp == '\t')
                    append_reference(out, cp);
                else
                    out += static_cast<char>(cp);
        }
    }
    return out;
}

std::string js_string(std::string_view raw) {
    const std::string text = platform::display_text(raw);
    std::string out;
    out.reserve(text.size());
    char buf[16];
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = next_code_point(text, i);
        switch (cp) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\'': out += "\\'"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Besides the markup characters, this covers control characters without a short
                // escape and DEL, each written as two hex digits.
                if (cp == '<' || cp == '>' || cp == '&' || cp < 0x20 || cp == 0x7F) {
                    std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(cp));
                    out += buf;
                } else if (cp < 0x80) {
                    out += static_cast<char>(cp);
                } else if (cp < 0x10000) {
                    std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(cp));
                    out += buf;
                } else {  // a surrogate pair
                    // Splits a code point above U+FFFF into UTF-16 halves. For U+1F600, v is
                    // 0xF600, so the high half is 0xD800 + 0x3D = 0xD83D and the low half is
                    // 0xDC00 + 0x200 = 0xDE00.
                    const std::uint32_t v = cp - 0x10000;
                    std::snprintf(buf, sizeof buf, "\\u%04X\\u%04X", static_cast<unsigned>(0xD800 + (v >> 10)),
                                  static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
                    out += buf;
                }
        }
    }
    return out;
}

}  // namespace tour::webexport
