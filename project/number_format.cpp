/*
 * Reads numbers leniently and writes the two decimal formats of the project file with
 * std::from_chars and std::to_chars, which use no locale. Reading first cuts the longest
 * number-shaped prefix, converts it, then rounds or clamps it for the integer and float readers.
 * Writing picks the fewest digits that read back to the same float and lays them out by hand.
 */
#include "project/number_format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tour::project {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The part of `text` (after leading blanks) that reads as a number.
std::string_view number_prefix(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    text.remove_prefix(i);
    std::size_t end = 0;
    // Digits before and after the point are counted together, so ".5" is a number, but "-" or "."
    // alone gives an empty prefix and reads as 0.
    if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
    std::size_t digits = 0;
    while (end < text.size() && is_digit(text[end])) ++end, ++digits;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && is_digit(text[end])) ++end, ++digits;
    }
    if (digits == 0) return {};
    // The exponent counts only when a digit follows it: "2e" and "2e+" both read as 2.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && (text[e] == '-' || text[e] == '+')) ++e;
        if (e < text.size() && is_digit(text[e])) {
            while (e < text.size() && is_digit(text[e])) ++e;
            end = e;
        }
    }
    return text.substr(0, end);
}

template <class Int>
Int rounded_within(double value) {
    double r = std::nearbyint(value);  // the default rounding mode: ties to even
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    // Written as !(r >= lo) so that a NaN also falls to the minimum; for the unsigned type this
    // turns any negative value into 0.
    if (!(r >= lo)) return std::numeric_limits<Int>::min();
    if (r >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(r);
}

}  // namespace

double read_number(std::string_view text) {
    std::string_view number = number_prefix(text);
    if (number.empty()) return 0.0;
    bool negative = number.front() == '-';
    // Both signs are stripped because from_chars rejects a leading '+'; the minus is applied
    // afterwards.
    if (number.front() == '+' || negative) number.remove_prefix(1);
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    // "1e999" gives the largest double, "1e-999" gives 0.
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: which one, the exponent says.
        auto e = number.find_first_of("eE");
        bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::max();
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

std::int32_t read_int(std::string_view text) { return rounded_within<std::int32_t>(read_number(text)); }

std::uint32_t read_uint(std::string_view text) { return rounded_within<std::uint32_t>(read_number(text)); }

float read_float(std::string_view text) {
    double v = read_number(text);
    constexpr double big = std::numeric_limits<float>::max();
    // Out-of-range doubles stop at the largest float instead of becoming infinite.
    if (v > big) return std::numeric_limits<float>::max();
    if (v < -big) return -std::numeric_limits<float>::max();
    return static_cast<float>(v);
}

std::string format_float7(float value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0.0f) return "0";
    // The fewest significant digits (1..7) that give back the value.
    char buf[64];
    std::to_chars_result r{};
    // Example: 0.1f already reads back from "1e-01" at precision 1. If no precision up to 7 reads
    // back, the 7-digit text left in buf is used.
    for (int precision = 1; precision <= 7; ++precision) {
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
        float back = 0.0f;
        std::from_chars(buf, r.ptr, back);
        if (back == value) break;
    }
    std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));  // "-d.dddde+XX"
    auto e = sci.find('e');
    int exponent = 0;
    // from_chars for int takes '-' but not '+', so a '+' after the 'e' is skipped.
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
    bool negative = sci.front() == '-';
    std::string digits;
    for (char c : sci.substr(0, e))
        if (is_digit(c)) digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    // Example: 1.5e10 gives digits "15" and exponent 10, so "1.5E+10"; 1e-5 gives "1E-05".
    if (exponent >= 7 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // Example: -70 is "-7e+01"; exponent 1 needs 2 whole digits, so "7" is padded to "70".
        auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    }
    return out;
}

std::string format_fixed6(double value) {
    if (!std::isfinite(value) || value == 0.0) value = 0.0;  // no "-0.000000"
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    std::string out(buf, r.ptr);
    // A small negative such as -1e-9 still rounds to this text, so it is replaced.
    if (out == "-0.000000") out = "0.000000";
    return out;
}

}  // namespace tour::project
