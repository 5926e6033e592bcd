// The user's own folders on this platform.
#pragma once
#include <filesystem>
#include <optional>

namespace tour::platform {

// $HOME, or the password database's home folder when HOME is unset.
std::filesystem::path home_folder();

// Where programs installed for one user live: ~/.local/opt (the per-user
// counterpart of /opt).
std::filesystem::path user_programs_folder();

// Where a program keeps its settings: $XDG_CONFIG_HOME (when it is an
// absolute path), else ~/.config.
std::filesystem::path config_folder();

// The user's desktop folder: XDG_DESKTOP_DIR from the environment or from
// the user's user-dirs.dirs, else ~/Desktop when it exists; nothing when
// there is none.
std::optional<std::filesystem::path> desktop_folder();

// The XDG_DESKTOP_DIR line of a user-dirs.dirs text, with "$HOME" expanded;
// empty when the text has none.
std::filesystem::path desktop_from_user_dirs(const std::string& text,
                                             const std::filesystem::path& home);

}  // namespace tour::platform
