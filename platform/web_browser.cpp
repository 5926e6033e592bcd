#include "platform/web_browser.h"

#include <cctype>
#include <filesystem>

#include "platform/process.h"

namespace tour::platform {

namespace {

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool is_web_address(std::string_view text) {
    return starts_with_nocase(text, "http://") || starts_with_nocase(text, "https://");
}

std::string open_in_browser(const std::string& target) {
    if (target.empty()) return "nothing to open";
    // The target is one argument, never read by a shell; a local path is
    // made absolute so that it cannot be taken for an option.
    if (is_web_address(target)) return start_detached("xdg-open", {target});
    std::error_code ec;
    const std::filesystem::path page = std::filesystem::absolute(target, ec);
    if (ec) return ec.message();
    return start_detached("xdg-open", {page.string()});
}

}  // namespace tour::platform
