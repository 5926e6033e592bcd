/*
 * Checks put_text and trimmed_text on fixed-width byte fields: cutting text to the width, padding
 * the rest and trimming it back.
 */
#include "package/fixed_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace tour::package {
namespace {

// A UTF-8 sequence that would not fit whole is dropped. For example, the three-byte euro sign
// after "a" in a three-byte field leaves only "a". Bytes that form no valid sequence, such as a
// lone 0xE9 or stray 0x80 continuation bytes, are cut at the exact width.
TEST(FixedText, CutNeverSplitsACharacter) {
    struct Case {
        std::string text;
        std::size_t width;
        std::string expected;
    } cases[] = {
        {"hall", 10, "hall"},
        {"hallway", 4, "hall"},
        {"ab\xC3\xA9", 3, "ab"},                     // é needs two bytes, one fits
        {"ab\xC3\xA9", 4, "ab\xC3\xA9"},
        {"a\xE2\x82\xAC" "b", 3, "a"},                 // € (3 bytes) cut after 2
        {"a\xE2\x82\xAC" "b", 4, "a\xE2\x82\xAC"},
        {"\xF0\x9F\x98\x80x", 3, ""},                  // a 4-byte emoji
        {"ab\xE9" "cd", 3, "ab\xE9"},                  // Windows-1252 byte: cut anywhere
        {"ab\x80\x80\x80\x80" "cd", 4, "ab\x80\x80"},  // stray continuation bytes
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> field(c.width);
        // Zero padding here, so the trimmed result shows exactly what was kept.
        put_text(field, c.text, '\0');
        EXPECT_EQ(trimmed_text(field), c.expected) << c.text << " / " << c.width;
    }
}

TEST(FixedText, FieldsArePaddedAndTrimmed) {
    std::vector<std::uint8_t> field(8);
    // Without a pad argument the field is filled with spaces.
    put_text(field, "ab");
    EXPECT_EQ(std::string(field.begin(), field.end()), "ab      ");
    put_text(field, "abcdefghij", '\0');
    EXPECT_EQ(std::string(field.begin(), field.end()), "abcdefgh");
    put_text(field, "x", '\0');
    EXPECT_EQ(std::string(field.begin(), field.end()), std::string("x\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(trimmed_text(field), "x");
    // Leading and trailing spaces and zero bytes are dropped, but the inner space between a and b
    // stays.
    const std::uint8_t mixed[] = {' ', 'a', ' ', 'b', 0, ' ', 0};
    EXPECT_EQ(trimmed_text(mixed), "a b");
}

}  // namespace
}  // namespace tour::package
