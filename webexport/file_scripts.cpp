/*
 * Builds the script files that hand the tour's XML and its pictures to the viewer when the page is
 * opened from disk. Each file is one call to a global viewer function with escaped string
 * arguments, and each picture is passed as a base64 data address.
 */
#include "webexport/file_scripts.h"

#include "webexport/markup_escape.h"

namespace tour::webexport {

std::string base64(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Every started group of three bytes becomes four digits. For example, 5 bytes reserve
    // (5+2)/3*4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kDigits[v >> 18];
        out += kDigits[(v >> 12) & 63];
        out += kDigits[(v >> 6) & 63];
        out += kDigits[v & 63];
    }
    // One leftover byte gives two digits and "==". Two leftover bytes give three digits and one
    // "=". So 5 bytes give one full group and then "xyz=".
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        const std::uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out += kDigits[v >> 18];
        out += kDigits[(v >> 12) & 63];
        out += rest == 2 ? kDigits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string tour_data_script(std::string_view config_xml, std::string_view images_xml) {
    return "tourData(\"" + js_string(config_xml) + "\", \"" + js_string(images_xml) + "\");\n";
}

std::string picture_script(std::string_view name, std::span<const std::uint8_t> jpeg) {
    return "tourPicture(\"" + js_string(name) + "\", \"data:image/jpeg;base64," + base64(jpeg) + "\");\n";
}

}  // namespace tour::webexport
