/*
 * Checks how file names are sorted into kinds by their final ending alone, compared without regard
 * to case.
 */
#include "platform/file_kinds.h"

#include <gtest/gtest.h>

namespace tour::platform {
namespace {

TEST(FileKinds, EndingsCompareWithoutRegardToCase) {
    EXPECT_TRUE(ends_with_nocase("Tour.EXE", ".exe"));
    EXPECT_TRUE(ends_with_nocase("tour.exe", ".EXE"));
    EXPECT_TRUE(ends_with_nocase(".exe", ".exe"));
    // A name shorter than the ending never matches, even when it equals the ending without its
    // dot.
    EXPECT_FALSE(ends_with_nocase("exe", ".exe"));
    // Trailing spaces are not trimmed before the compare.
    EXPECT_FALSE(ends_with_nocase("tour.exe ", ".exe"));
    // An empty ending matches, here even an empty name.
    EXPECT_TRUE(ends_with_nocase("", ""));
}

TEST(FileKinds, WebPagesEndInHtmOrHtml) {
    for (const char* name : {"page.htm", "PAGE.HTML", "/t/OBJ/guide.Html", "\\OBJ\\a.b.htm"})
        EXPECT_TRUE(is_web_page_file(name)) << name;
    // Only the last ending counts: "page.htm.jpg" is not a page, and "htm" with no dot is not one
    // either.
    for (const char* name : {"", "htm", "page.xhtml.txt", "page.htm.jpg", "page.shtm ", "page.hta"})
        EXPECT_FALSE(is_web_page_file(name)) << name;
}

TEST(FileKinds, MoviesByTheirEnding) {
    for (const char* name : {"a.mpg", "B.AVI", "c.mov", "d.mp4", "e.mts", "f.mkv", "g.wmv", "h.flv", "i.F4V"})
        EXPECT_TRUE(is_movie_file(name)) << name;
    // Endings outside the fixed list, such as ".mpeg", are not movies, even when they name a movie
    // format.
    for (const char* name : {"a.jpg", "mp4", "", "x.html", "film.mp4 ", "intro.swf", "run.exe", "a.mpeg"})
        EXPECT_FALSE(is_movie_file(name)) << name;
}

}  // namespace
}  // namespace tour::platform
