// Web addresses and the desktop's browser. A page or address opens in the
// browser the desktop chooses (xdg-open); the caller waits for nothing.
#pragma once
#include <string>
#include <string_view>

namespace tour::platform {

// True when `text` begins with "http://" or "https://" (any case).
bool is_web_address(std::string_view text);

// Hands a web address or the path of a local page to the desktop's
// browser and returns at once. Empty once the opener runs, else why it
// could not be started.
std::string open_in_browser(const std::string& target);

}  // namespace tour::platform
