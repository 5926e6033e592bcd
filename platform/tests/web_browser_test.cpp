#include "platform/web_browser.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

namespace tour::platform {
namespace {

namespace fs = std::filesystem;

TEST(WebAddress, HttpAndHttpsInAnyCase) {
    for (const char* text : {"http://example.org", "https://example.org/a.htm", "HTTPS://EXAMPLE.ORG", "Http://x"})
        EXPECT_TRUE(is_web_address(text)) << text;
    // A single slash, a scheme with no slashes, a leading space or a scheme in the middle of the
    // text all fail.
    for (const char* text : {"", "http:/x", "ftp://example.org", " https://x", "\\OBJ\\https://x", "page.htm", "https:"})
        EXPECT_FALSE(is_web_address(text)) << text;
}

// The desktop's opener is whatever "xdg-open" the PATH finds first: here
// one that writes down what it was given.
TEST(OpenInBrowser, HandsTheAddressOrTheAbsolutePageToXdgOpen) {
    const fs::path dir = fs::temp_directory_path() / ("browser_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "bin");
    const fs::path log = dir / "opened";
    {
        std::ofstream fake(dir / "bin" / "xdg-open");
        // Each call appends "argument count|first argument" as one line; the log path is in single
        // quotes so the shell leaves it as it is.
        fake << "#!/bin/sh\necho \"$#|$1\" >> '" << log.string() << "'\n";
    }
    fs::permissions(dir / "bin" / "xdg-open", fs::perms::owner_all);
    // getenv gives null when PATH is unset, so an empty string is kept in its place for the later
    // restore.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", ((dir / "bin").string() + ":" + path).c_str(), 1);
    const fs::path before = fs::current_path();
    // With the current folder set to dir, a relative page name is made absolute under dir.
    fs::current_path(dir);

    // A query with "&" reaches the opener as one argument, with no shell in between.
    EXPECT_EQ(open_in_browser("https://example.org/tour?a=1&b=2"), "");
    // The page name, though it starts with "-", reaches the opener as an absolute path, so it
    // cannot be read as an option.
    EXPECT_EQ(open_in_browser("-page.htm"), "");
    EXPECT_NE(open_in_browser(""), "");
    std::string lines;
    // Polls for at most 300 times 10 ms, about 3 s, until both calls have logged a line.
    for (int i = 0; i < 300; ++i) {
        std::ifstream in(log);
        lines.assign(std::istreambuf_iterator<char>(in), {});
        if (std::count(lines.begin(), lines.end(), '\n') >= 2) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Both run at once, so either may write first.
    EXPECT_NE(lines.find("1|https://example.org/tour?a=1&b=2\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("1|" + (dir / "-page.htm").string() + "\n"), std::string::npos) << lines;

    // The current folder and PATH are restored so that later tests see them unchanged.
    fs::current_path(before);
    ::setenv("PATH", path.c_str(), 1);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tour::platform
