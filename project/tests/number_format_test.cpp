/*
 * Pins the number text of the project file: the shortest float form with at most seven significant
 * digits, doubles with six fixed decimals, and lenient readers that take a leading number, clamp
 * to the range of the target type and give 0 for text without a number.
 */
#include "project/number_format.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace tour::project {
namespace {

TEST(NumberFormat, Float7IsShortestWithAtMostSevenDigits) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {-70.0f, "-70"},      {0.1f, "0.1"},           {70.0f, "70"},
        {0.0f, "0"},          {-0.0f, "0"},            {1.5f, "1.5"},
        {-12.25f, "-12.25"},  {3.14159274f, "3.141593"}, {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"}, {1e10f, "1E+10"}, {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},  {-2.5e-7f, "-2.5E-07"},
    };
    // Beyond seven digits or below 0.0001 the form switches to E with a sign and two exponent
    // digits, and both zeros print as "0".
    for (const auto& c : cases) EXPECT_EQ(format_float7(c.value), c.text) << c.value;
}

TEST(NumberFormat, Float7ReadsBackToTheSameFloatWithinSevenDigits) {
    for (float v : {-70.0f, -60.0f, 0.1f, 0.3f, 7.0f, 65.5f, 123.4567f})
        EXPECT_EQ(read_float(format_float7(v)), v) << v;
    EXPECT_EQ(format_float7(1.0f / 3.0f), "0.3333333");  // seven digits at most, even when more are needed
}

TEST(NumberFormat, Fixed6HasSixDecimals) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {48.8566, "48.856600"}, {-2.3522, "-2.352200"}, {0.0, "0.000000"},
        {-0.0, "0.000000"},     {-0.0000001, "0.000000"},
        {0.5, "0.500000"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_fixed6(c.value), c.text) << c.value;
}

TEST(NumberFormat, LenientConversion) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12abc", 12},   {"  -170", -170}, {"", 0},        {"abc", 0},      {"-", 0},
        {"1.5e3", 1500}, {"+5", 5},        {".5", 0.5},     {"5.", 5},       {"1E+07", 1e7},
        {"7e", 7},       {"2e-x", 2},      {"0x10", 0},     {"\t42 ", 42},   {"1e-999", 0},
    };
    // The cases show that the reader takes the longest leading number, ignores a dangling
    // exponent, stops at "0x", and reads underflow as 0 and overflow as the double maximum.
    for (const auto& c : cases) EXPECT_EQ(read_number(c.text), c.value) << c.text;
    EXPECT_EQ(read_number("1e999"), std::numeric_limits<double>::max());
}

TEST(NumberFormat, IntegersRoundToEvenAndStayInRange) {
    struct Case {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"-170", -170}, {"2147483647", 2147483647},
        {"99999999999", std::numeric_limits<std::int32_t>::max()},
        {"-1e30", std::numeric_limits<std::int32_t>::min()},
    };
    // A .5 rounds to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; values out of range clamp
    // to the int32 limits, and read_uint clamps -1 to 0.
    for (const auto& c : cases) EXPECT_EQ(read_int(c.text), c.value) << c.text;
    EXPECT_EQ(read_uint("4294967295"), 4294967295u);
    EXPECT_EQ(read_uint("-1"), 0u);
    EXPECT_EQ(read_uint("1e20"), 4294967295u);
    EXPECT_EQ(read_float("1e300"), std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace tour::project
