/*
 * Finds the user's home, settings, per-user program and desktop folders from environment
 * variables, the password database and the user-dirs.dirs text. desktop_from_user_dirs parses that
 * text without touching the disk; desktop_folder reads the file, applies the fallbacks and returns
 * a folder only when it exists.
 */
#include "platform/user_folders.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace tour::platform {

namespace {

// An unset variable and an empty one both give an empty string, so callers treat them the same.
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::filesystem::path home_folder() {
    // An empty HOME falls through to the password database, and "/" is the last resort.
    if (std::string home = env("HOME"); !home.empty()) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

std::filesystem::path config_folder() {
    const std::filesystem::path config = env("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME is not absolute, so ~/.config is used.
    return config.is_absolute() ? config : home_folder() / ".config";
}

std::filesystem::path user_programs_folder() { return home_folder() / ".local" / "opt"; }

std::filesystem::path desktop_from_user_dirs(const std::string& text,
                                             const std::filesystem::path& home) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string key = "XDG_DESKTOP_DIR=";
        // Leading spaces and tabs are skipped; blank lines and lines for other keys, comments
        // included, do not match and are passed over.
        std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, key.size(), key) != 0) continue;
        std::string value = line.substr(at + key.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
        // Quotes are removed only when the value both starts and ends with one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // "$HOME/Desktop" with home "/home/u" becomes "/home/u/Desktop"; the slash after "$HOME"
        // is kept by substr(5).
        if (value.starts_with("$HOME")) return home.string() + value.substr(5);
        // A relative value is skipped and the scan goes on, so the first line that gives a usable
        // folder wins.
        if (value.starts_with("/")) return value;
    }
    return {};
}

std::optional<std::filesystem::path> desktop_folder() {
    std::error_code ec;
    std::filesystem::path home = home_folder();
    std::filesystem::path found;
    // A value from the environment is used as given: no "$HOME" expansion, no home-folder check
    // and no ~/Desktop fallback.
    if (std::string direct = env("XDG_DESKTOP_DIR"); !direct.empty()) {
        found = direct;
    } else {
        std::string config = env("XDG_CONFIG_HOME");
        std::filesystem::path dirs =
            (config.empty() ? home / ".config" : std::filesystem::path(config)) / "user-dirs.dirs";
        // A missing file leaves the text empty, and so nothing is found.
        std::ifstream in(dirs);
        std::stringstream text;
        text << in.rdbuf();
        found = desktop_from_user_dirs(text.str(), home);
        // A desktop set to the home folder itself means "no desktop".
        if (found == home || found == home / "") found.clear();
        if (found.empty()) found = home / "Desktop";
    }
    // ec keeps a failing status call from throwing; a missing folder or a file in its place gives
    // nullopt.
    if (std::filesystem::is_directory(found, ec)) return found;
    return std::nullopt;
}

}  // namespace tour::platform
