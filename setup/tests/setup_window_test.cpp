// The setup window driven offscreen: its layout rules and "Install Now".
#include <gtest/gtest.h>

#include <QLabel>
#include <cstdlib>
#include <unistd.h>

#include "widgets/gradient_button.h"
#include "setup/app/setup_window.h"
#include "window_fixture.h"

namespace tour::setup {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Every test starts with PROGRAMFILES pointing at dir/Default and XDG_DESKTOP_DIR at dir/Desktop,
// and with a package whose start file is "Lighthouse.exe" lying in dir/medium, the folder each
// window is told the installer runs from.
class SetupWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The QApplication is a function-local static, so it is built on the first call and shared
        // by every test; widgets cannot be created before it.
        application();
        ::setenv("PROGRAMFILES", (dir / "Default").c_str(), 1);
        ::setenv("XDG_DESKTOP_DIR", (dir / "Desktop").c_str(), 1);
        // Installations write their launcher here; the install test checks that Lighthouse.desktop
        // appears in it.
        fs::create_directories(dir / "Desktop");
        fs::create_directories(dir / "medium");
        // The medium holds only autorun.exe at first, with no Lighthouse.exe beside it, so windows
        // built on the plain fixture have no "Run It" button.
        make_package(dir / "medium" / "autorun.exe", pattern_bytes(3000, 9), kProgramTourKind, 0,
                     small_tour());
        package = std::make_unique<PackageReader>(dir / "medium" / "autorun.exe");
        // A failed ASSERT in SetUp stops the test before its body runs, and problem() tells why
        // the package did not read.
        ASSERT_TRUE(package->ok()) << package->problem();
    }
    void TearDown() override { ::unsetenv("PROGRAMFILES"); }

    // Members are destroyed in reverse order, so the scratch folder outlives the package reader
    // and the prompts that refer to files inside it.
    ScratchFolder dir;
    std::unique_ptr<PackageReader> package;
    RecordingPrompts prompts;
};

TEST_F(SetupWindowTest, ShowsTheTourAndTheDefaultPath) {
    SetupWindow window(*package, dir / "medium", prompts);
    EXPECT_EQ(window.windowTitle(), "Virtual Tour Setup");
    EXPECT_EQ(window.size(), QSize(700, 563));
    EXPECT_EQ(window.parent_folder(), dir / "Default");
    // The path text has a leading space and a trailing slash: parent dir/Default plus the tour
    // name gives " <dir>/Default/Lighthouse/".
    EXPECT_EQ(window.path_text(), " " + QString::fromStdString((dir / "Default" / "Lighthouse").string()) + "/");
    QStringList titles;
    for (auto* label : window.findChildren<QLabel*>())
        if (label->text().startsWith('"')) titles << label->text();
    // Two labels show the tour name in quotes; other labels are skipped because their text does
    // not start with a quote.
    EXPECT_EQ(titles, QStringList({"\"Lighthouse\"", "\"Lighthouse\""}));
    EXPECT_EQ(window.select_button()->text(), "Select Folder");
    EXPECT_EQ(window.install_button()->text(), "Install Now");
    EXPECT_EQ(window.exit_button()->text(), "Exit");
    // "Run It" only where the tour's start file lies beside the installer.
    EXPECT_EQ(window.run_button(), nullptr);
    // Only the window built after this write gets the button; the first window's button stays
    // null, so the check happens when the window is built.
    write_bytes(dir / "medium" / "Lighthouse.exe", pattern_bytes(10, 1));
    SetupWindow on_medium(*package, dir / "medium", prompts);
    ASSERT_NE(on_medium.run_button(), nullptr);
    EXPECT_EQ(on_medium.run_button()->text(), "Run It");
}

// "Run It" starts the tour program found beside the installer, in that
// folder, and closes the window.
TEST_F(SetupWindowTest, RunItStartsTheTourFromTheMedium) {
    // The script writes its working folder to the relative file "started", so the file lands in
    // whatever folder the program was started in.
    const std::string script = "#!/bin/sh\npwd > started\n";
    write_bytes(dir / "medium" / "Lighthouse.exe", std::vector<std::uint8_t>(script.begin(), script.end()));
    // owner_all includes the execute bit, without which the script could not be started.
    fs::permissions(dir / "medium" / "Lighthouse.exe", fs::perms::owner_all);
    SetupWindow window(*package, dir / "medium", prompts);
    window.show();
    ASSERT_NE(window.run_button(), nullptr);
    window.run_button()->click();
    EXPECT_FALSE(window.isVisible());
    auto started = [&] {
        std::error_code ec;
        auto size = fs::file_size(dir / "medium" / "started", ec);
        return !ec && size > 0;
    };
    // The program starts without waiting, so this polls for up to 500 × 10 ms = 5 s; size > 0
    // avoids taking a file that is created but not yet written.
    for (int i = 0; i < 500 && !started(); ++i) ::usleep(10'000);
    ASSERT_TRUE(fs::exists(dir / "medium" / "started"));
    auto text = read_bytes(dir / "medium" / "started");
    // pwd prints dir/medium, proving the tour runs in the installer's folder and not in the
    // test's.
    EXPECT_EQ(std::string(text.begin(), text.end()), (dir / "medium").string() + "\n");
}

TEST_F(SetupWindowTest, SelectFolderSetsTheParentAndCancelResetsIt) {
    SetupWindow window(*package, dir / "medium", prompts);
    // The answer ends in a slash, yet the parent below has none: the chosen folder is stored
    // without its trailing slash.
    prompts.folder_answer = QString::fromStdString((dir / "Tours/").string());
    window.select_button()->click();
    EXPECT_EQ(window.parent_folder(), dir / "Tours");
    EXPECT_EQ(window.path_text(), " " + QString::fromStdString((dir / "Tours" / "Lighthouse").string()) + "/");
    // An empty answer acts as Cancel: the parent goes back to dir/Default, not to the previously
    // chosen dir/Tours.
    prompts.folder_answer.reset();
    window.select_button()->click();
    EXPECT_EQ(window.parent_folder(), dir / "Default");
}

TEST_F(SetupWindowTest, InstallNowInstallsAndShowsTheEndMessage) {
    SetupWindow window(*package, dir / "medium", prompts);
    prompts.folder_answer = QString::fromStdString((dir / "Tours").string());
    window.select_button()->click();
    window.install_button()->click();

    ASSERT_EQ(prompts.results, QStringList({"Installing the Virtual Tour completed successfully"}));
    EXPECT_TRUE(prompts.last_complete);
    EXPECT_TRUE(prompts.errors.isEmpty());
    const fs::path folder = dir / "Tours" / "Lighthouse";
    // The stored name "OBJECT\\lamp.jpg" ends up as "OBJ/lamp.jpg" below the install folder, with
    // a forward slash.
    EXPECT_EQ(files_below(folder), (std::map<std::string, std::vector<std::uint8_t>>{
                                       {"Lighthouse.exe", pattern_bytes(100'000, 1)},
                                       {"OBJ/lamp.jpg", pattern_bytes(2000, 2)},
                                       {"Lighthouse.spd", pattern_bytes(40'000, 3)}}));
    EXPECT_TRUE(fs::exists(dir / "Desktop" / "Lighthouse.desktop"));
    // After an installation the progress bar is back to 1 pixel wide and "Install Now" is enabled
    // and raised again.
    EXPECT_EQ(window.progress_width(), 1);  // back to its idle width
    EXPECT_TRUE(window.install_button()->isEnabled());
    EXPECT_FALSE(window.install_button()->isDown());

    // Again: the replace question comes while every button is disabled,
    // "Install Now" shows its pressed look and the window cannot be
    // closed; No changes nothing.
    write_bytes(folder / "Lighthouse.spd", pattern_bytes(5, 5));
    // The window must be shown so that isVisible() inside the question tells whether reject()
    // closed it.
    window.show();
    bool disabled_while_asked = false;
    // This runs inside ask_replace, while the question is open: it tries to close the window and
    // records the buttons' state at that moment.
    prompts.while_asked = [&] {
        window.reject();
        disabled_while_asked = !window.select_button()->isEnabled() &&
                               !window.install_button()->isEnabled() &&
                               !window.exit_button()->isEnabled() &&
                               window.install_button()->isDown() && window.isVisible();
    };
    // Answering No leaves the changed 5-byte file as it is and adds no second result message.
    prompts.replace_answer = false;
    window.install_button()->click();
    EXPECT_EQ(prompts.replace_questions, 1);
    EXPECT_TRUE(disabled_while_asked);
    EXPECT_EQ(prompts.results.size(), 1);
    EXPECT_EQ(read_bytes(folder / "Lighthouse.spd"), pattern_bytes(5, 5));

    // Answering Yes replaces the file with the package's 40 000 bytes and shows a second result.
    prompts.replace_answer = true;
    window.install_button()->click();
    EXPECT_EQ(prompts.results.size(), 2);
    EXPECT_EQ(read_bytes(folder / "Lighthouse.spd"), pattern_bytes(40'000, 3));
}

TEST_F(SetupWindowTest, AnIncompleteInstallationSaysWhichFiles) {
    SetupWindow window(*package, dir / "medium", prompts);
    prompts.folder_answer = QString::fromStdString((dir / "Tours").string());
    window.select_button()->click();
    // A folder standing at the path of Lighthouse.spd, not empty, keeps that one file from being
    // written while the other two install.
    fs::create_directories(dir / "Tours" / "Lighthouse" / "Lighthouse.spd" / "in-the-way");
    window.install_button()->click();
    ASSERT_EQ(prompts.results.size(), 1);
    EXPECT_FALSE(prompts.last_complete);
    EXPECT_TRUE(prompts.results[0].contains("1 of 3 files were not installed")) << prompts.results[0].toStdString();
    EXPECT_TRUE(prompts.results[0].contains("Lighthouse.spd"));
}

}  // namespace
}  // namespace tour::setup
