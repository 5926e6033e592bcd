// The number formats of the project file, and the lenient conversion the
// reader uses. Both ignore the process locale.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tour::project {

// *float7*: the shortest decimal with at most 7 significant digits that
// gives back the float ("-70", "0.1"); exponent form ("1.5E+10", "1E-05")
// for values of 10^7 and above or below 10^-4. Infinite and NaN values,
// which no project holds, are written as "0".
std::string format_float7(float value);

// *fixed6*: at least one integer digit, a point and exactly six decimals
// ("48.856600", "-2.352200", "0.000000").
std::string format_fixed6(double value);

// The lenient decimal conversion: leading blanks are skipped, reading stops
// at the first character that cannot continue a number ("12abc" is 12), and
// an empty or non-numeric text reads as 0. Accepts a sign, a fraction and
// an exponent ("E+07").
double read_number(std::string_view text);

// read_number() rounded to the nearest integer (ties to even) and held
// within the range of the result type.
std::int32_t read_int(std::string_view text);
std::uint32_t read_uint(std::string_view text);
float read_float(std::string_view text);

}  // namespace tour::project
