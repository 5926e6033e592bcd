// The UTF-8 rule: which bytes form a character, and where a cut may fall.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace tour::platform {
namespace {

// Well-formed characters are never split, while each byte that does not start a character stands
// alone and may be cut on either side. For example, in "a\xF0\x80\x80\x80" with width 3 the F0 has
// a second byte below 0x90, so F0 and then each 80 count as single bytes, giving "a\xF0\x80".
TEST(Utf8, CutsOnlyBetweenWellFormedCharacters) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t width;
        std::string cut;
        bool valid;
    } cases[] = {
        {"fits", "hall", 10, "hall", true},
        {"ascii", "hallway", 4, "hall", true},
        {"2 bytes, one fits", "ab\xC3\xA9", 3, "ab", true},
        {"2 bytes fit", "ab\xC3\xA9", 4, "ab\xC3\xA9", true},
        {"3 bytes cut after 2", "a\xE2\x82\xAC" "b", 3, "a", true},
        {"3 bytes fit", "a\xE2\x82\xAC" "b", 4, "a\xE2\x82\xAC", true},
        {"4 bytes", "\xF0\x9F\x98\x80x", 3, "", true},
        {"highest code point", "a\xF4\x8F\xBF\xBF", 2, "a", true},
        {"overlong lead C0", "a\xC0\x80", 2, "a\xC0", false},
        {"overlong lead C1", "a\xC1\xBF", 2, "a\xC1", false},
        {"overlong 3 bytes", "a\xE0\x80\x80", 2, "a\xE0", false},
        {"overlong 4 bytes", "a\xF0\x80\x80\x80", 3, "a\xF0\x80", false},
        {"surrogate", "a\xED\xA0\x80", 3, "a\xED\xA0", false},
        {"above U+10FFFF", "a\xF4\x90\x80\x80", 2, "a\xF4", false},
        {"lead F5", "a\xF5\x80\x80\x80", 3, "a\xF5\x80", false},
        {"lead F7", "a\xF7\xBF\xBF\xBF", 2, "a\xF7", false},
        {"lead FF", "a\xFF" "bc", 2, "a\xFF", false},
        {"sequence cut short by the end", "ab\xE2\x82", 3, "ab\xE2", false},
        {"stray continuation bytes", "ab\x80\x80\x80\x80" "cd", 4, "ab\x80\x80", false},
        {"Windows-1252 byte", "ab\xE9" "cd", 3, "ab\xE9", false},
        {"a character after a stray byte", "\xE9\xC3\xA9x", 2, "\xE9", false},
    };
    for (const Case& c : cases) {
        // In the last case, \xE9 stands alone (1 byte), then the two-byte character would end at
        // 3, past width 2, so only "\xE9" remains.
        EXPECT_EQ(cut_utf8(c.text, c.width), c.cut) << c.what;
        // Any byte that stands alone makes the whole text invalid.
        EXPECT_EQ(is_valid_utf8(c.text), c.valid) << c.what;
    }
}

}  // namespace
}  // namespace tour::platform
