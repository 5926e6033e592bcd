// Desktop launchers and the user's folders.
#include <gtest/gtest.h>

#include "platform/desktop_launcher.h"
#include "platform/user_folders.h"

namespace tour::platform {
namespace {

namespace fs = std::filesystem;

// Plain arguments stay bare, an argument with a space or a quote is wrapped in double quotes, a
// percent sign is doubled, and a quote or dollar sign inside quotes gets a backslash that is
// itself escaped, so the entry shows two backslashes before each.
TEST(DesktopLauncher, QuotesTheCommandAsDesktopEntriesWant) {
    DesktopLauncher l;
    l.name = "My Tour";
    l.comment = "Virtual Tour";
    l.working_folder = "/home/u/Tours/My Tour";
    l.command = {"/home/u/Tours/My Tour/My Tour.exe", "100%", "a\"b$c"};
    // The expected text fixes the key order, and Path is the working folder written without
    // quotes.
    EXPECT_EQ(desktop_entry_text(l),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Version=1.0\n"
              "Name=My Tour\n"
              "Comment=Virtual Tour\n"
              "Exec=\"/home/u/Tours/My Tour/My Tour.exe\" 100%% \"a\\\\\"b\\\\$c\"\n"
              "Path=/home/u/Tours/My Tour\n"
              "Terminal=false\n");
}

TEST(UserFolders, DesktopComesFromUserDirs) {
    const std::string text =
        "# comment\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";
    // The comment line and the line for another key are passed over, and "$HOME" is replaced by
    // the home folder given, not by the environment's.
    EXPECT_EQ(desktop_from_user_dirs(text, "/home/u"), fs::path("/home/u/Schreibtisch"));
    // An absolute value is taken as written.
    EXPECT_EQ(desktop_from_user_dirs("XDG_DESKTOP_DIR=\"/srv/desk\"\n", "/h"),
              fs::path("/srv/desk"));
    // A text with no desktop line gives an empty path, not the home folder.
    EXPECT_EQ(desktop_from_user_dirs("XDG_MUSIC_DIR=\"$HOME/M\"\n", "/h"), fs::path());
}

}  // namespace
}  // namespace tour::platform
