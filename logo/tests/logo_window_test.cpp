// logoconv's window driven through its buttons, with answered prompts.
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "imaging/decode_picture.h"
#include "imaging/file_bytes.h"
#include "logo/app/logo_preview.h"
#include "logo/app/logo_window.h"
#include "test_logo.h"
#include "widgets/recording_prompts.h"

namespace tour::logo {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// One QApplication serves every test in the file and is made on the first call. Qt allows only one
// per process, and its argc and argv must outlive it.
QApplication& application() {
    static int argc = 1;
    static char name[] = "logo_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Writes the bytes to the file as they are, whether or not they form a picture.
void put(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

class LogoWindowTest : public ::testing::Test {
protected:
    // Each test gets its own folder, named by process and test. It holds a good logo with an
    // upper-case name, a 999 x 1000 picture and a three-byte .png. The one queued choice answers
    // browse()'s folder dialog, so the list is filled before the test starts.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("logo_window_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        put(dir_ / "Round.JPG", jpeg_of(make_logo()));
        imaging::PixelImage wide;
        wide.allocate(999, 1000, 32, false);
        put(dir_ / "wide.jpg", jpeg_of(wide));
        put(dir_ / "other.png", {1, 2, 3});
        prompts_.choices = {QString::fromStdString(dir_.string())};
        window_.browse();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Members are built in declaration order: the application first, then prompts_ before window_,
    // which is handed a reference to it.
    QApplication& app_ = application();
    fs::path dir_;
    widgets::RecordingPrompts prompts_;
    LogoWindow window_{prompts_};
};

TEST_F(LogoWindowTest, ListsTheFoldersJpegFilesInLowerCase) {
    EXPECT_EQ(window_.windowTitle(), "Orvane Logo Converter Utility");
    EXPECT_EQ(prompts_.chooser_titles, std::vector<QString>{"Select Folder"});
    // Only the two JPEG files are listed, lower-cased and in this order; the .png is left out.
    ASSERT_EQ(window_.file_list()->count(), 2);
    EXPECT_EQ(window_.file_list()->item(0)->text(), "round.jpg");
    EXPECT_EQ(window_.file_list()->item(1)->text(), "wide.jpg");
}

TEST_F(LogoWindowTest, AWrongSizeIsReportedAndConvertWritesNothing) {
    window_.file_list()->setCurrentRow(1);
    EXPECT_EQ(window_.status_line()->text(), " Inadmissible size of the image: 999x1000");
    EXPECT_TRUE(window_.preview()->picture().isNull());
    window_.convert();
    // Only the folder dialog has been shown: a refused logo never reaches the save dialog.
    EXPECT_EQ(prompts_.chooser_titles.size(), 1u);  // no save dialog
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].text, "Use only square images, with the size 1000x1000 pixels.");
    // The folder still holds only its three original files.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);
}

TEST_F(LogoWindowTest, ConvertSavesTheStripOfTheChosenLogo) {
    window_.file_list()->setCurrentRow(0);
    EXPECT_EQ(window_.status_line()->text(), "");
    EXPECT_EQ(window_.preview()->picture().size(), QSize(1000, 1000));
    // The save name is given without an extension, so the strip must appear as strip.jpg.
    prompts_.choices = {QString::fromStdString((dir_ / "strip").string())};
    window_.convert();
    EXPECT_EQ(prompts_.chooser_titles.back(), "Save Logo");
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].text, "Save Logo Completed");
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(imaging::read_file_bytes(dir_ / "strip.jpg", bytes));
    const auto size = imaging::picture_size(bytes);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 6279);

    // Saving over it asks first.
    prompts_.answer = false;
    prompts_.choices = {QString::fromStdString((dir_ / "strip.jpg").string())};
    window_.convert();
    // With the overwrite question answered no, one question is asked and no second completion
    // message follows.
    ASSERT_EQ(prompts_.questions.size(), 1u);
    EXPECT_EQ(prompts_.messages.size(), 1u);
}

}  // namespace
}  // namespace tour::logo
