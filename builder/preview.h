// Previewing a web export: its folder served on 127.0.0.1 by the builder's
// own small server, and optionally the page opened in the desktop's browser.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tour::builder {

// Serves `folder`, prints the page's address and, with `open_browser`,
// opens it; returns when the process is interrupted (Ctrl+C) or terminated.
int serve_until_interrupted(const std::filesystem::path& folder, const std::string& page, bool open_browser,
                            std::string_view program);

// Starts the desktop's handler for an address, without waiting for it.
// False when no handler could be started.
bool open_in_browser(const std::string& address);

}  // namespace tour::builder
