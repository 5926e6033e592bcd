/*
 * Tests that an 800-byte title-info field splits into six texts and that the title text alone
 * decides whether the author window is due, then that the about item is offered unless the tour's
 * options turn it off. `wtt_of` lays six raw strings at the fixed offsets given by
 * `package::kTitleInfoWidths`, and a table of cases pairs each field with its expected texts and
 * author-window flag.
 */
#include "player/session/info_windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tour::player {
namespace {

// A WTT field of 800 bytes from its six fields' raw bytes; each field is
// padded with `pad` to its width.
std::array<char, 800> wtt_of(const std::array<std::string, 6>& fields, char pad = '\0') {
    // Filling with `pad` first leaves every byte that no string reaches, inside or past the
    // fields, holding the pad.
    std::array<char, 800> wtt;
    wtt.fill(pad);
    std::size_t at = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        // At most the field's width is copied, so a longer string is cut instead of running into
        // the next field.
        std::memcpy(wtt.data() + at, fields[i].data(), std::min(fields[i].size(), package::kTitleInfoWidths[i]));
        // `at` moves by the full width whatever the string's length, so each field starts at its
        // fixed offset.
        at += package::kTitleInfoWidths[i];
    }
    return wtt;
}

TEST(InfoWindows, TitleInfoSplitsIntoSixTextsAndTheTitleDecidesTheAuthorWindow) {
    const std::string fullTitle(200, 'T');
    struct Case {
        const char* what;
        std::array<char, 800> wtt;
        TitleInfoTexts texts;
        bool due;
    };
    // The case with a 200-byte title and no zero byte expects all 200 bytes back, so a field that
    // fills its width needs no terminator.
    const Case cases[] = {
        {"all zero bytes", wtt_of({}), {}, false},
        {"spaces only", wtt_of({}, ' '), {}, false},
        {"spaces and zero bytes in the title, a company", wtt_of({"   \0  ", "Velmora"}), {"", "Velmora"}, false},
        {"every field, padded with blanks",
         wtt_of({"  Old town  ", "Velmora", " Ann ", "https://velmora.example/", "ann@velmora.example", "A screen of 1024x768"}, ' '),
         {"Old town", "Velmora", "Ann", "https://velmora.example/", "ann@velmora.example", "A screen of 1024x768"},
         true},
        {"a title of all 200 bytes without a zero byte", wtt_of({fullTitle, "Co"}), {fullTitle, "Co"}, true},
        {"text after a zero byte is not shown", wtt_of({std::string("Hall\0junk", 9)}), {"Hall"}, true},
        {"Windows-1252 bytes", wtt_of({"Caf\xE9", "\x80uro"}), {"Caf\xC3\xA9", "\xE2\x82\xAC" "uro"}, true},
        {"UTF-8 kept as it is", wtt_of({"\xD0\x9C\xD0\xB8\xD1\x80"}), {"\xD0\x9C\xD0\xB8\xD1\x80"}, true},
    };
    // Each expectation carries the case's description, so a failure names its case.
    for (const Case& c : cases) {
        EXPECT_EQ(title_info_texts(c.wtt), c.texts) << c.what;
        EXPECT_EQ(author_window_due(c.wtt), c.due) << c.what;
    }
}

TEST(InfoWindows, AboutIsOfferedUnlessTheTourDisablesIt) {
    package::TourOptions options{};
    EXPECT_TRUE(about_offered(options));
    // Any nonzero `about_disabled` is expected to withdraw the offer; 1 is the value checked.
    options.about_disabled = 1;
    EXPECT_FALSE(about_offered(options));
}

}  // namespace
}  // namespace tour::player
