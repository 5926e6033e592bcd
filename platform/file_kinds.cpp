/*
 * ends_with_nocase compares the tail of a name with a suffix character by character through
 * tolower. The movie and web page tests build on it, with movies matching any entry of
 * kMovieEndings.
 */
#include "platform/file_kinds.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace tour::platform {

namespace {

// The cast to unsigned char keeps bytes above 0x7F from reaching tolower as negative values, which
// it does not accept.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

bool ends_with_nocase(std::string_view name, std::string_view suffix) {
    // This check keeps the start iterator below from going before name's beginning.
    if (name.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return lower(a) == lower(b); });
}

bool is_movie_file(std::string_view name) {
    return std::any_of(std::begin(kMovieEndings), std::end(kMovieEndings),
                       [&](std::string_view ending) { return ends_with_nocase(name, ending); });
}

bool is_web_page_file(std::string_view name) {
    // The ending must be last, so "Tour.HTML" is a web page but "page.html.bak" is not.
    return ends_with_nocase(name, ".htm") || ends_with_nocase(name, ".html");
}

}  // namespace tour::platform
