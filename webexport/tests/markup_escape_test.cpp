/*
 * Checks four escapers against one table: each row gives an input and the expected output of
 * xml_text, xml_attribute, html_ascii and js_string. The rows show where they differ: which of the
 * quotes and line breaks get escaped, how non-ASCII and control characters are written, and how
 * "</script>" is kept from closing a script.
 */
#include "webexport/markup_escape.h"

#include <gtest/gtest.h>

namespace tour::webexport {
namespace {

// Fields follow the order of the four calls checked below.
struct Case {
    std::string in, xml_text, xml_attribute, html, js;
};

TEST(MarkupEscape, EachPlaceGetsItsOwnEscapes) {
    // The table pins down these rules. Bytes that are not valid UTF-8 are read as Windows-1252 and
    // re-encoded. html_ascii writes every non-ASCII character as a decimal reference. js_string
    // writes characters above U+FFFF as a surrogate pair and U+2028 as an escape. Both XML
    // escapers drop control characters.
    const Case cases[] = {
        {"plain", "plain", "plain", "plain", "plain"},
        {"a<b & c>d", "a&lt;b &amp; c&gt;d", "a&lt;b &amp; c&gt;d", "a&lt;b &amp; c&gt;d", "a\\x3Cb \\x26 c\\x3Ed"},
        {"say \"hi\"", "say \"hi\"", "say &quot;hi&quot;", "say &quot;hi&quot;", "say \\\"hi\\\""},
        {"it's", "it's", "it's", "it&#39;s", "it\\'s"},
        {"</script><b>", "&lt;/script&gt;&lt;b&gt;", "&lt;/script&gt;&lt;b&gt;", "&lt;/script&gt;&lt;b&gt;",
         "\\x3C/script\\x3E\\x3Cb\\x3E"},
        {"back\\slash", "back\\slash", "back\\slash", "back\\slash", "back\\\\slash"},
        {"line\r\nbreak", "line\r\nbreak", "line&#13;&#10;break", "line&#13;&#10;break", "line\\r\\nbreak"},
        {"caf\xC3\xA9", "caf\xC3\xA9", "caf\xC3\xA9", "caf&#233;", "caf\\u00E9"},
        {"caf\xE9", "caf\xC3\xA9", "caf\xC3\xA9", "caf&#233;", "caf\\u00E9"},  // Windows-1252 text
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "&#128512;", "\\uD83D\\uDE00"},
        {"a\x01" "b", "ab", "ab", "a\x01" "b", "a\\x01b"},
        {"\xE2\x80\xA8", "\xE2\x80\xA8", "\xE2\x80\xA8", "&#8232;", "\\u2028"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xml_text(c.in), c.xml_text) << c.in;
        EXPECT_EQ(xml_attribute(c.in), c.xml_attribute) << c.in;
        EXPECT_EQ(html_ascii(c.in), c.html) << c.in;
        EXPECT_EQ(js_string(c.in), c.js) << c.in;
    }
}

}  // namespace
}  // namespace tour::webexport
