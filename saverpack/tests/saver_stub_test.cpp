// The installer stub's core: its payload, the installation and the whole
// flow with a recording user interface.
#include <sys/stat.h>

#include "saver_files.h"
#include "saverpack/stub/file_data_marker.h"
#include "saverpack/stub/saver_install.h"
#include "saverpack/stub/saver_payload.h"
#include "saverpack/stub/stub_flow.h"

namespace tour::saverpack {
namespace {

using namespace testing;

// 12 bytes long; the payload offsets checked below add this length after the stub.
const std::string kMarker = "$QL_FILE" + std::string("DATA");

// Stub bytes of the given size, then the marker, then the saver: the layout of a made setup
// program.
std::vector<std::uint8_t> setup_program(std::size_t stub_size, const std::vector<std::uint8_t>& saver) {
    return joined(joined(pattern_bytes(stub_size, 9), kMarker), saver);
}

TEST(SaverPayload, IsEverythingAfterTheFirstMarker) {
    ScratchFolder dir;
    // The marker straddles the 1 MiB read boundary; the saver holds the
    // marker again, which is part of the saver.
    const auto saver = joined(joined(pattern_bytes(25'000, 2), kMarker), pattern_bytes(10, 3));
    // With 2^20 - 5 stub bytes, the 12-byte marker starts 5 bytes before the first 1 MiB read
    // boundary, so finding it means joining two reads.
    const std::size_t stub = (1u << 20) - 5;
    write_bytes(dir / "setup.exe", setup_program(stub, saver));
    SaverPayload p = find_saver_payload(dir / "setup.exe");
    ASSERT_TRUE(p.found()) << p.detail;
    // The payload starts right after the first marker; the second marker inside the saver stays
    // part of the payload.
    EXPECT_EQ(p.offset, stub + 12);
    EXPECT_EQ(p.size, saver.size());
}

TEST(SaverPayload, RefusesAShortSaverAndAFileWithoutMarker) {
    ScratchFolder dir;
    const struct {
        std::vector<std::uint8_t> bytes;
        SaverPayload::Outcome outcome;
    } cases[] = {
        {setup_program(100, pattern_bytes(19'999, 1)), SaverPayload::Outcome::kTooSmall},
        {setup_program(100, pattern_bytes(20'000, 1)), SaverPayload::Outcome::kFound},
        {setup_program(100, {}), SaverPayload::Outcome::kTooSmall},
        {pattern_bytes(30'000, 1), SaverPayload::Outcome::kNoMarker},
        {joined(pattern_bytes(10, 1), "$QL_FILEDAT"), SaverPayload::Outcome::kNoMarker},
        {{}, SaverPayload::Outcome::kNoMarker},
    };
    // The minimum saver is 20,000 bytes, so 19,999 bytes and an empty payload are kTooSmall. A
    // marker cut short at the end of the file counts as no marker.
    for (const auto& c : cases) {
        write_bytes(dir / "setup.exe", c.bytes);
        EXPECT_EQ(find_saver_payload(dir / "setup.exe").outcome, c.outcome) << c.bytes.size();
    }
    // A missing file and a folder both report kCannotRead.
    EXPECT_EQ(find_saver_payload(dir / "missing.exe").outcome, SaverPayload::Outcome::kCannotRead);
    EXPECT_EQ(find_saver_payload(dir.path()).outcome, SaverPayload::Outcome::kCannotRead);
}

TEST(SaverInstall, NamesTheScreenSaverAfterTheSetupProgram) {
    // The saver is named after the setup program up to its first dot, plus .scr. A name without a
    // dot is kept whole, and a name starting with a dot falls back to Screensaver.scr.
    EXPECT_EQ(saver_file_name("/media/usb/Harbour.exe"), "Harbour.scr");
    EXPECT_EQ(saver_file_name("Harbour.v2.EXE"), "Harbour.scr");
    EXPECT_EQ(saver_file_name("/x/setup"), "setup.scr");
    EXPECT_EQ(saver_file_name("/x/.hidden.exe"), "Screensaver.scr");
}

TEST(SaverInstall, CopiesTheSaverAndReplacesItOnlyWhenAllowed) {
    ScratchFolder dir;
    const auto saver = pattern_bytes(40'000, 4);
    write_bytes(dir / "Harbour.exe", setup_program(5000, saver));
    const SaverPayload p = find_saver_payload(dir / "Harbour.exe");
    int asked = 0;
    // No saver exists yet, so nothing is asked and the callback's No never matters.
    SaverInstall r = install_saver(dir / "Harbour.exe", p, dir / "programs", [&] { return ++asked, false; });
    ASSERT_EQ(r.outcome, SaverInstall::Outcome::kInstalled) << r.message;
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(r.target, dir / "programs/Harbour.scr");
    EXPECT_EQ(read_bytes(r.target), saver);
    struct stat st{};
    ASSERT_EQ(::stat(r.target.c_str(), &st), 0);
    // The installed saver is made executable with mode 0755.
    EXPECT_EQ(st.st_mode & 0777, 0755u);

    write_bytes(dir / "Harbour.exe", setup_program(5000, pattern_bytes(30'000, 5)));
    const SaverPayload newer = find_saver_payload(dir / "Harbour.exe");
    r = install_saver(dir / "Harbour.exe", newer, dir / "programs", [&] { return ++asked, false; });
    // With No, the outcome is kRefused and the old saver stays byte for byte; by the end, asked
    // counts the two questions from both later runs.
    EXPECT_EQ(r.outcome, SaverInstall::Outcome::kRefused);
    EXPECT_EQ(read_bytes(dir / "programs/Harbour.scr"), saver);
    r = install_saver(dir / "Harbour.exe", newer, dir / "programs", [&] { return ++asked, true; });
    EXPECT_EQ(r.outcome, SaverInstall::Outcome::kInstalled);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(read_bytes(dir / "programs/Harbour.scr"), pattern_bytes(30'000, 5));
    // Only the screen saver is in the folder: no temporary file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "programs"), fs::directory_iterator()), 1);
}

TEST(SaverInstall, AFailedCopyLeavesThePreviousSaver) {
    ScratchFolder dir;
    write_bytes(dir / "programs/Harbour.scr", pattern_bytes(100, 1));
    write_bytes(dir / "Harbour.exe", setup_program(100, pattern_bytes(30'000, 2)));
    SaverPayload p = find_saver_payload(dir / "Harbour.exe");
    // Claiming 1000 more bytes than the file holds makes the copy run short.
    p.size += 1000;  // the setup program ends early, as a cut download does
    SaverInstall r = install_saver(dir / "Harbour.exe", p, dir / "programs", [] { return true; });
    EXPECT_EQ(r.outcome, SaverInstall::Outcome::kFailed);
    // The previous saver survives, and no partial temporary file is left beside it.
    EXPECT_EQ(read_bytes(dir / "programs/Harbour.scr"), pattern_bytes(100, 1));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "programs"), fs::directory_iterator()), 1);
}

// Records every message, question and sound, so the flow tests can check what the user would see.
class RecordingUi : public StubUi {
public:
    std::vector<std::pair<Kind, std::string>> told;
    bool replace = true;
    int questions = 0, sounds = 0;
    void tell(Kind kind, const std::string& text) override { told.emplace_back(kind, text); }
    bool ask_replace() override { return ++questions, replace; }
    void play_sound() override { ++sounds; }
};

TEST(StubFlow, InstallsPlaysItsSoundAndSaysHowToStartTheSaver) {
    ScratchFolder dir;
    write_bytes(dir / "Tour.exe", setup_program(100, pattern_bytes(25'000, 6)));
    RecordingUi ui;
    // No settings file exists here, so the final message ends by saying where the saver is and how
    // to start it.
    const StubPlaces places{dir / "Tour.exe", dir / "programs", dir / "home/.xscreensaver"};
    EXPECT_EQ(run_stub(places, ui), StubOutcome::kInstalled);
    EXPECT_EQ(ui.sounds, 1);
    ASSERT_EQ(ui.told.size(), 1u);
    EXPECT_EQ(ui.told[0].first, StubUi::Kind::Information);
    EXPECT_EQ(ui.told[0].second, "Screen Saver setup successfully completed!\n\nThe screen saver is " +
                                     (dir / "programs/Tour.scr").string() + "\nStart it with: " +
                                     (dir / "programs/Tour.scr").string() + " /s");
    // Again: asked first; No ends without a word.
    ui.replace = false;
    // Tour.scr now exists, so the flow asks once; answering No returns kRefused and adds no
    // message.
    EXPECT_EQ(run_stub(places, ui), StubOutcome::kRefused);
    EXPECT_EQ(ui.questions, 1);
    EXPECT_EQ(ui.told.size(), 1u);
}

TEST(StubFlow, ASmallSaverIsAScreenSaverFileError) {
    ScratchFolder dir;
    write_bytes(dir / "Tour.exe", setup_program(100, pattern_bytes(19'000, 6)));
    RecordingUi ui;
    EXPECT_EQ(run_stub({dir / "Tour.exe", dir / "programs", dir / ".xscreensaver"}, ui), StubOutcome::kNoSaver);
    ASSERT_EQ(ui.told.size(), 1u);
    EXPECT_EQ(ui.told[0], std::make_pair(StubUi::Kind::Information, std::string("Screen Saver file Error")));
    EXPECT_EQ(ui.sounds, 0);
    // A rejected payload stops the flow before the install, so the target folder is not even
    // created.
    EXPECT_FALSE(fs::exists(dir / "programs"));
}

TEST(StubFlow, AFolderThatCannotBeMadeIsAnError) {
    ScratchFolder dir;
    write_bytes(dir / "Tour.exe", setup_program(100, pattern_bytes(25'000, 6)));
    // A regular file at the folder's path makes the install fail, and the user is told with an
    // Error message.
    write_bytes(dir / "programs", pattern_bytes(5, 1));  // a file where the folder should be
    RecordingUi ui;
    EXPECT_EQ(run_stub({dir / "Tour.exe", dir / "programs", dir / ".xscreensaver"}, ui), StubOutcome::kFailed);
    ASSERT_EQ(ui.told.size(), 1u);
    EXPECT_EQ(ui.told[0].first, StubUi::Kind::Error);
}

}  // namespace
}  // namespace tour::saverpack
