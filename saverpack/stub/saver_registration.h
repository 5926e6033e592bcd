// Registering an installed screen saver with the common screen-saver daemon
// of X desktops (xscreensaver): when the user's settings file
// (~/.xscreensaver) exists, the screen saver gets an entry of its own at the
// head of the "programs:" list, shown under its name and run with "/s"
// (each entry of the list is a line ending in a backslash, "n" and a
// backslash, the list's lines being one value continued):
//
//   programs:                                                  <backslash>
//     "Harbour"  /home/ann/.local/opt/Harbour.scr /s  <backslash>n<backslash>
//     ... the entries that were there ...
//
// Without the settings file nothing is written; the caller tells the user
// where the screen saver is and how to start it.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tour::saverpack {

struct SaverRegistration {
    enum class Outcome {
        kListed,         // an entry was added
        kAlreadyListed,  // the list runs this screen saver already
        kNoSettings,     // there is no settings file (or no "programs:" list)
        kFailed,         // the settings file could not be rewritten
    };
    Outcome outcome = Outcome::kNoSettings;
    std::filesystem::path settings;
    std::string message;  // for the user, at the end of the installation
};

// The settings file of the daemon for the user: $HOME/.xscreensaver.
std::filesystem::path screensaver_settings_file();

// The command the daemon runs: the screen saver (quoted for the shell when
// needed) and "/s".
std::string saver_command(const std::filesystem::path& saver);

// The settings text with an entry for `command` shown as `name` at the head
// of its "programs:" list; nothing when the text has no such list. The same
// text when an entry runs `command` already.
std::optional<std::string> with_saver_listed(std::string_view settings, std::string_view name,
                                             std::string_view command);

// Lists `saver` in `settings` (rewritten crash-safely, its mode kept).
SaverRegistration register_saver(const std::filesystem::path& settings, const std::filesystem::path& saver);

}  // namespace tour::saverpack
