/*
 * Checks the fixed-width text fields of the model: the byte width of each field, cuts that end on
 * a whole UTF-8 character, CR LF handling in multi-line fields, and the refusal of bars and line
 * breaks, where a refused set returns false and leaves the old value.
 */
#include "project/fixed_text.h"

#include <gtest/gtest.h>

#include "project/tour_project.h"

namespace tour::project {
namespace {

TEST(FixedText, CutsEachFieldToItsWidth) {
    TourProject p;
    TourObject o;
    PanoramaItem row;
    // Each value is at least one byte wider than its field, so every one is cut, to 22, 18, 80,
    // 300 and 5000 bytes.
    p.firstName.set(std::string(23, 'a'));
    p.secondName.set(std::string(30, 'b'));
    p.tourTitle.set(std::string(81, 'c'));
    row.infoText.set(std::string(301, 'd'));
    o.longText.set(std::string(5001, 'e'));
    EXPECT_EQ(p.firstName.str(), std::string(22, 'a'));
    EXPECT_EQ(p.secondName.size(), 18u);
    EXPECT_EQ(p.tourTitle.size(), 80u);
    EXPECT_EQ(row.infoText.size(), 300u);
    EXPECT_EQ(o.longText.size(), 5000u);

    std::string deep = "/" + std::string(300, 'd') + "/OBJ/picture.jpg";  // paths are not cut at 256
    ASSERT_TRUE(o.file.set(deep));
    ASSERT_TRUE(row.panoramaFile.set(deep));
    EXPECT_EQ(o.file.str(), deep);
    EXPECT_EQ(row.panoramaFile.str(), deep);
}

// Width 5 over three two-byte characters keeps two, because the third would need bytes 5 and 6;
// bytes that do not form UTF-8 are cut one by one.
TEST(FixedText, CutNeverSplitsAUtf8Character) {
    struct Case {
        std::string text;
        std::size_t width;
        std::string expected;
    } cases[] = {
        {"\xC3\xA4\xC3\xA4\xC3\xA4", 5, "\xC3\xA4\xC3\xA4"},             // ä ä | ä
        {"ab\xE2\x82\xAC", 4, "ab"},                                    // € of 3 bytes
        {"a\xF0\x9F\x98\x80", 4, "a"},                                  // emoji of 4 bytes
        {"\xE9t\xE9 caf\xE9", 3, "\xE9t\xE9"},                          // Windows-1252 bytes
        {"\xC3\xA4\xC3\xA4", 4, "\xC3\xA4\xC3\xA4"},                    // fits exactly
        {std::string("ab\0cd", 5), 10, "ab"},                           // NUL ends the text
    };
    for (const auto& c : cases) EXPECT_EQ(cut_to_width(c.text, c.width), c.expected) << c.text;
}

TEST(FixedText, MultiLineFieldsKeepCrLfPairs) {
    FixedText<300, TextRule::Lines> t;
    // A lone LF and a lone CR each become CR LF, and an existing pair stays one pair.
    ASSERT_TRUE(t.set("a\nb\rc\r\nd"));
    EXPECT_EQ(t.str(), "a\r\nb\r\nc\r\nd");
    FixedText<3, TextRule::Lines> small;
    // "ab\r\n" needs 4 bytes, so width 3 drops the whole pair rather than leave a CR.
    small.set("ab\r\ncd");
    EXPECT_EQ(small.str(), "ab");  // no lone CR at the end
}

TEST(FixedText, FieldsBetweenBarsRefuseBarsAndKeepTheOldValue) {
    HotSpot spot;
    TourObject o;
    TitleInfo t;
    ASSERT_TRUE(spot.name.set("Hall"));
    EXPECT_FALSE(spot.name.set("Hall|Kitchen"));
    EXPECT_EQ(spot.name.str(), "Hall");
    EXPECT_FALSE(spot.ways[0].name.set("a|b"));
    EXPECT_FALSE(o.file.set("a|b.jpg"));
    EXPECT_FALSE(o.text.set("tip|text"));
    EXPECT_TRUE(o.text.set("two\r\nlines"));
    EXPECT_FALSE(o.longText.set("x|y"));
    EXPECT_FALSE(t.company.set("A|B"));
    EXPECT_FALSE(refusal_reason(TextRule::Field).empty());
}

TEST(FixedText, OneLineFieldsRefuseLineBreaks) {
    TourProject p;
    EXPECT_FALSE(p.firstName.set("two\nlines"));
    EXPECT_FALSE(p.mapImageFile.set("/a\r/b.jpg"));
    EXPECT_TRUE(p.tourTitle.set("with | bar"));  // a whole line of its own in the file
    PanoramaItem row;
    EXPECT_TRUE(row.infoText.set("with | bar"));
}

}  // namespace
}  // namespace tour::project
