// The desktop launcher that an installation leaves, and the folders it uses.
#include <gtest/gtest.h>

#include <cstdlib>

#include "package_files.h"
#include "platform/user_folders.h"
#include "setup/tour_launcher.h"

namespace tour::setup {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Trailing slashes on PROGRAMFILES are dropped; with it unset the parent is .local/opt below the
// home folder. The test changes the process environment and unsets the variable again.
TEST(UserFolders, ParentFolderIsProgramFilesOrThePerUserFolder) {
    ::setenv("PROGRAMFILES", "/opt/tours//", 1);
    EXPECT_EQ(default_parent_folder(), fs::path("/opt/tours"));
    ::unsetenv("PROGRAMFILES");
    EXPECT_EQ(default_parent_folder(), platform::home_folder() / ".local" / "opt");
}

// write_tour_launcher writes <tour name>.desktop into the given folder and marks it executable; a
// program tour's Exec runs the start file itself from the tour folder, and a web tour's Exec hands
// the page to xdg-open.
TEST(TourLauncher, StartsTheProgramOrOpensThePage) {
    ScratchFolder dir;
    PackageHeader program;
    program.start_file = "Tour.EXE";
    program.tour_name = "Tour";
    fs::path file = write_tour_launcher(program, "/t/Tour", dir.path());
    ASSERT_EQ(file, dir / "Tour.desktop");
    auto program_bytes = read_bytes(file);
    std::string text(program_bytes.begin(), program_bytes.end());
    EXPECT_NE(text.find("Exec=/t/Tour/Tour.EXE\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Path=/t/Tour\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Comment=Virtual Tour\n"), std::string::npos) << text;
    EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_exec, fs::perms::none);

    // The web header copies the program one and changes only the start file, the tour name and the
    // web flag.
    PackageHeader web = program;
    web.start_file = "vtour.html";
    web.tour_name = "vtour";
    web.web_tour = true;
    auto bytes = read_bytes(write_tour_launcher(web, "/t/vtour", dir.path()));
    std::string web_text(bytes.begin(), bytes.end());
    EXPECT_NE(web_text.find("Exec=xdg-open /t/vtour/vtour.html\n"), std::string::npos) << web_text;
    EXPECT_NE(web_text.find("Name=vtour\n"), std::string::npos) << web_text;
}

}  // namespace
}  // namespace tour::setup
