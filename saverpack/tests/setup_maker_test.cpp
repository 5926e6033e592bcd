/*
 * Tests setup_target's naming of the output file, make_saver_setup's writing of stub, marker and
 * saver into an executable, and its refusals. Each write test works in its own scratch folder and
 * reads the result back from disk. The failure cases check that an earlier output stays untouched
 * and that nothing extra is left in the folder. The last test fixes locale and time zone so
 * success_message has one exact text.
 */
#include "saverpack/setup_maker.h"

#include <sys/stat.h>

#include <clocale>

#include "saver_files.h"
#include "saverpack/stub/file_data_marker.h"

namespace tour::saverpack {
namespace {

using namespace testing;

TEST(SetupTarget, AddsExeUnlessTheNameEndsInItInAnyCase) {
    const struct {
        const char* chosen;
        const char* target;
    } cases[] = {
        {"/t/Saver", "/t/Saver.exe"},       {"/t/SAVER.EXE", "/t/SAVER.EXE"}, {"/t/a.Exe", "/t/a.Exe"},
        {"/t/tour.scr", "/t/tour.scr.exe"}, {"/t/exe", "/t/exe.exe"},         {"/t/x.exe.bak", "/t/x.exe.bak.exe"},
    };
    // Only the final extension is checked, case-insensitively: "x.exe.bak" and a bare name "exe"
    // both still get ".exe" appended.
    for (const auto& c : cases) EXPECT_EQ(setup_target(c.chosen), fs::path(c.target)) << c.chosen;
}

TEST(MakeSaverSetup, WritesStubMarkerAndSaverAsAnExecutable) {
    ScratchFolder dir;
    const auto stub = pattern_bytes(3000, 1), saver = pattern_bytes(50'000, 2);
    write_bytes(dir / "tour.scr", saver);
    MadeSetup made = make_saver_setup(stub, dir / "tour.scr", dir / "Setup.exe");
    ASSERT_EQ(made.outcome, MadeSetup::Outcome::kWritten) << made.message;
    // 12 is the length of the marker "$QL_FILEDATA" between the 3,000-byte stub and the
    // 50,000-byte saver.
    EXPECT_EQ(made.size, 3000u + 12u + 50'000u);
    EXPECT_EQ(read_bytes(dir / "Setup.exe"), joined(joined(stub, "$QL_FILE" + std::string("DATA")), saver));
    struct stat st{};
    ASSERT_EQ(::stat((dir / "Setup.exe").c_str(), &st), 0);
    // The permission bits must be 0755, rwxr-xr-x, so the setup can be run.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
}

TEST(MakeSaverSetup, AFailureLeavesThePreviousFileAndNoTemporaryOne) {
    ScratchFolder dir;
    write_bytes(dir / "Setup.exe", pattern_bytes(10, 3));
    MadeSetup made = make_saver_setup(pattern_bytes(100, 1), dir / "missing.scr", dir / "Setup.exe");
    EXPECT_EQ(made.outcome, MadeSetup::Outcome::kNoSaver);
    EXPECT_NE(made.message.find("missing.scr"), std::string::npos);
    // A directory given as the saver is refused like a missing file.
    made = make_saver_setup(pattern_bytes(100, 1), dir.path(), dir / "Setup.exe");  // a folder is no saver
    EXPECT_EQ(made.outcome, MadeSetup::Outcome::kNoSaver);
    EXPECT_EQ(read_bytes(dir / "Setup.exe"), pattern_bytes(10, 3));

    write_bytes(dir / "tour.scr", pattern_bytes(30'000, 2));
    made = make_saver_setup(pattern_bytes(100, 1), dir / "tour.scr", dir / "no/folder/Setup.exe");
    EXPECT_EQ(made.outcome, MadeSetup::Outcome::kCannotWrite);
    // Only Setup.exe and tour.scr remain in the folder, so the failed write left no temporary file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(MakeSaverSetup, SuccessNamesTimeAndDate) {
    // The C time locale and UTC make the formatted clock and two-digit date independent of the
    // machine running the test.
    std::setlocale(LC_TIME, "C");
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(success_message(1741370709), "Compile succeeded at 18:05:09 on 03/07/25");
}

}  // namespace
}  // namespace tour::saverpack
