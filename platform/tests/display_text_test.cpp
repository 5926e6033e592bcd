/*
 * Checks that display_text keeps well-formed UTF-8 as it is and turns each other byte, read as
 * Windows-1252, into its UTF-8 form, and that grouped_number puts a comma between each group of
 * three digits.
 */
#include "platform/display_text.h"

#include <gtest/gtest.h>

namespace tour::platform {
namespace {

// A byte that does not start a well-formed character is converted on its own: "\xC0\x80" is two
// such bytes, so it comes out as two characters.
TEST(DisplayText, Utf8StaysAndOtherBytesAreWindows1252) {
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"caf\xE9", "caf\xC3\xA9"},                   // é
        {"\x80 \x93quoted\x94", "\xE2\x82\xAC \xE2\x80\x9Cquoted\xE2\x80\x9D"},
        {"\xC3", "\xC3\x83"},                         // a lead byte alone
        {"\xC0\x80", "\xC3\x80\xE2\x82\xAC"},         // overlong NUL
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // a surrogate
    };
    // The input is streamed on failure so the failing case can be told apart.
    for (const auto& c : cases) EXPECT_EQ(display_text(c.text), c.shown) << c.text;
}

TEST(DisplayText, NumbersAreGroupedByThousands) {
    const std::pair<std::uint64_t, const char*> rows[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {200000, "200,000"}, {5000000, "5,000,000"}};
    // Numbers below 1000 get no comma, and zero is written as "0".
    for (auto [n, text] : rows) EXPECT_EQ(grouped_number(n), text) << n;
}

}  // namespace
}  // namespace tour::platform
