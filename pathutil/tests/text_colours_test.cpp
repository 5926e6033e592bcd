/*
 * Checks that colour_spans gives one span for the header words, for each bar and for each known
 * key at a line's start, and that is_known_key accepts only an exact eight-character "##QL_" key
 * from the list.
 */
#include "pathutil/text_colours.h"

#include <gtest/gtest.h>

namespace tour::pathutil {
namespace {

using C = TextColour;

TEST(TextColours, HeaderWordsBarsAndKeysByKind) {
    const std::string text =
        ";QL_KTX virtual tour project 03-07-2025\r\n"  // 0..
        "##QL_EXE \t= FULL\r\n"
        "##QL_MOV3 \t= 0|0\r\n"
        "  ##QL_OBJ0 \t= a|b\r\n"
        "##QL_XYZ \t= 1|2\r\n"
        "##QL_DRL = 0\r\n";
    const std::size_t exe = text.find("##QL_EXE"), mov = text.find("##QL_MOV"), obj = text.find("##QL_OBJ"),
                      xyz = text.find("##QL_XYZ"), drl = text.find("##QL_DRL");
    // The header span starts at 1, just after the ';', and is 27 long, the size of the header
    // words. The MOV key is 9 long because its slot digit '3' is included. The indented OBJ key's
    // span starts at the key itself, not at the line's start.
    const std::vector<ColourSpan> expected = {
        {1, 27, C::Red},
        {exe, 8, C::Blue},
        {mov, 9, C::Red},
        {text.find('|', mov), 1, C::Green},
        {obj, 9, C::Magenta},
        {text.find('|', obj), 1, C::Green},
        // An unknown key stays plain; its bars do not.
        {text.find('|', xyz), 1, C::Green},
        {drl, 8, C::Blue},
    };
    EXPECT_EQ(colour_spans(text), expected);
}

TEST(TextColours, KnownKeys) {
    for (const char* key : {"##QL_EXE", "##QL_QLF", "##QL_HSP", "##QL_BSN", "##QL_WTT", "##QL_DRL"})
        EXPECT_TRUE(is_known_key(key)) << key;
    // "##QL_EX" fails the length check of eight characters, "#QL_EXE0" has eight but the wrong
    // prefix, and the lower-case key fails because the comparison is exact.
    for (const char* key : {"##QL_ABC", "##ql_exe", "##QL_EX", "#QL_EXE0", ""})
        EXPECT_FALSE(is_known_key(key)) << key;
}

}  // namespace
}  // namespace tour::pathutil
