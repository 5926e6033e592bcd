// What a file is, by the ending of its name: the rules that the builder,
// the compiler and the player must agree on, so that what one accepts the
// others carry and open.
#pragma once
#include <string_view>

namespace tour::platform {

// True when `name` ends in `suffix`, compared without regard to case.
bool ends_with_nocase(std::string_view name, std::string_view suffix);

// A local web page: ".htm" or ".html" (any case).
bool is_web_page_file(std::string_view name);

// The endings of the movies a tour plays, in the order the builder lists
// a folder's movies (".avi" first).
inline constexpr std::string_view kMovieEndings[] = {".avi", ".mpg", ".flv", ".f4v", ".mov",
                                                      ".mts", ".mp4", ".wmv", ".mkv"};

// A movie: a name ending in one of kMovieEndings (any case).
bool is_movie_file(std::string_view name);

}  // namespace tour::platform
