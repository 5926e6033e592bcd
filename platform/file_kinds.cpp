#include "platform/file_kinds.h"

#include <algorithm>
#include <cctype>

namespace tour::platform {

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

bool ends_with_nocase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return lower(a) == lower(b); });
}

bool is_web_page_file(std::string_view name) {
    return ends_with_nocase(name, ".htm") || ends_with_nocase(name, ".html");
}

}  // namespace tour::platform
