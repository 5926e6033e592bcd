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

}  // namespace tour::platform
