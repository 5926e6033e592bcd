/*
 * Tests registration with the xscreensaver settings: with_saver_listed on a realistic settings
 * text and on lists of other shapes, saver_command's shell quoting, and register_saver on a
 * scratch settings file. The expected texts fix the entry format exactly: a tab, the quoted name,
 * two spaces, the command, three tabs and a backslash-n. A continuation backslash-newline follows
 * unless the entry ends the list.
 */
#include "saverpack/stub/saver_registration.h"

#include <sys/stat.h>

#include "saver_files.h"

namespace tour::saverpack {
namespace {

using namespace testing;

// The shape of a real ~/.xscreensaver (shortened).
const std::string kSettings =
    "# XScreenSaver Preferences File\n"
    "timeout:\t0:10:00\n"
    "mode:\t\trandom\n"
    "programs:\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze -root\t\t\t\t    \\n\\\n"
    "  GL: \t\t\t\tsuperquadrics -root\t\t\t    \\n\\\n"
    "-\t\t\t\tdemon -root\t\t\t\t    \\n\\n\n"
    "\n"
    "pointerPollTime:    0:00:05\n";

// What saver_command gives for a path that needs no quoting, as the quoting test checks.
const std::string kCommand = "/home/ann/.local/opt/Harbour.scr /s";
const std::string kEntry = "\t\"Harbour\"  /home/ann/.local/opt/Harbour.scr /s\t\t\t\\n";

TEST(SaverRegistration, AddsAnEntryAtTheHeadOfTheProgramsList) {
    auto listed = with_saver_listed(kSettings, "Harbour", kCommand);
    ASSERT_TRUE(listed);
    const std::string head = "programs:\t\t\t\t\t\t\t      \\\n";
    const auto at = kSettings.find(head) + head.size();
    // The entry goes right after the programs: line, followed by a continuation so the entries
    // already there stay part of the same value.
    EXPECT_EQ(*listed, kSettings.substr(0, at) + kEntry + "\\\n" + kSettings.substr(at));
    // Listed once only.
    EXPECT_EQ(with_saver_listed(*listed, "Harbour", kCommand), listed);
}

TEST(SaverRegistration, ListsOfEveryShape) {
    const struct {
        std::string settings;
        std::optional<std::string> listed;
    } cases[] = {
        // An empty list, on its own line.
        {"programs:\nmode: one\n", "programs:\t\t\\\n" + kEntry + "\nmode: one\n"},
        // A list whose continued line is followed by the next resource.
        {"programs: \\\nmode: one\n", "programs: \\\n" + kEntry + "\nmode: one\n"},
        // One entry on the list's own line.
        {"programs: maze -root\n", "programs:\t\t\\\n" + kEntry + "\\\n\tmaze -root\n"},
        // No list at all, or "programs:" inside another value.
        {"mode: one\n", std::nullopt},
        {"  programs: maze\n", std::nullopt},
        {"", std::nullopt},
    };
    // The new entry is added in the same way for an empty list, a list whose continuation is
    // followed by another resource, and a list with an entry on its own line. A programs: line
    // with no continuation gets two tabs and a backslash added, and an entry on that line moves to
    // its own line behind the new one. A programs: indented by spaces is not taken as the
    // resource.
    for (const auto& c : cases) EXPECT_EQ(with_saver_listed(c.settings, "Harbour", kCommand), c.listed) << c.settings;
}

TEST(SaverRegistration, CommandsAreQuotedForTheShell) {
    EXPECT_EQ(saver_command("/home/ann/.local/opt/Harbour.scr"), "/home/ann/.local/opt/Harbour.scr /s");
    // A single quote in the path becomes '\'' : the quoted part is closed, an escaped quote is
    // added, and quoting opens again.
    EXPECT_EQ(saver_command("/home/ann/My Tours/Ann's.scr"), "'/home/ann/My Tours/Ann'\\''s.scr' /s");
}

TEST(SaverRegistration, RewritesTheSettingsFileKeepingItsMode) {
    ScratchFolder dir;
    const fs::path saver = dir / "opt/Harbour.scr";
    // Without a settings file nothing is created, and the message tells where the saver is and how
    // to start it.
    SaverRegistration r = register_saver(dir / ".xscreensaver", saver);
    EXPECT_EQ(r.outcome, SaverRegistration::Outcome::kNoSettings);
    EXPECT_EQ(r.message, "The screen saver is " + saver.string() + "\nStart it with: " + saver.string() + " /s");
    EXPECT_FALSE(fs::exists(dir / ".xscreensaver"));

    write_bytes(dir / ".xscreensaver", std::vector<std::uint8_t>(kSettings.begin(), kSettings.end()));
    ::chmod((dir / ".xscreensaver").c_str(), 0600);
    r = register_saver(dir / ".xscreensaver", saver);
    EXPECT_EQ(r.outcome, SaverRegistration::Outcome::kListed);
    EXPECT_EQ(r.message, "Choose \"Harbour\" in the screen saver settings.");
    EXPECT_EQ(read_text(dir / ".xscreensaver"), *with_saver_listed(kSettings, "Harbour", saver_command(saver)));
    struct stat st{};
    ASSERT_EQ(::stat((dir / ".xscreensaver").c_str(), &st), 0);
    // The rewrite must keep the file's 0600 mode, not the mode a new file would get.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A second run finds its own entry and reports kAlreadyListed.
    EXPECT_EQ(register_saver(dir / ".xscreensaver", saver).outcome, SaverRegistration::Outcome::kAlreadyListed);
}

}  // namespace
}  // namespace tour::saverpack
