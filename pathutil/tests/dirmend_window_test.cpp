// Dirmend's window driven through its buttons, with answered prompts.
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "pathutil/app/dirmend_window.h"
#include "widgets/recording_prompts.h"

namespace tour::pathutil {
namespace {

namespace fs = std::filesystem;
using widgets::MessageIcon;

// Qt allows one QApplication per process, and it must exist before any widget; a function-local
// static creates it on the first call and keeps it for every test. argc is static because
// QApplication keeps a reference to it.
QApplication& application() {
    static int argc = 1;
    static char name[] = "dirmend_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Two panoramas in different folders, an "#empty" speech sound, one object, a movement line and a
// background sound, with CR LF endings.
const std::string kProject =
    ";QL_KTX virtual tour project 03-07-2025 18:05:09\r\n"
    "##QL_EXE = FULL\r\n"
    "##QL_QLF = /pics/a/hall.jpg\r\n"
    "##QL_SND = #empty\r\n"
    "##QL_OBJ0 = /objects/lamp.jpg|Lamp|x|1|1|0|0|0|0|0|\r\n"
    "##QL_MOV0 = 0|0|0|0|0\r\n"
    "##QL_QLF = /pics/b/garden.jpg\r\n"
    "##QL_BSN = /music/one.mp3\r\n";

class DirmendWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("dirmend_window_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Written in binary mode so the CR LF endings reach the file unchanged.
        std::ofstream(dir_ / "tour.spi", std::ios::binary) << kProject;
    }
    void TearDown() override { fs::remove_all(dir_); }
    QString path(const char* name) const { return QString::fromStdString((dir_ / name).string()); }
    static std::string slurp(const fs::path& file) {
        std::ifstream f(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // RecordingPrompts answers the file chooser with the next queued choice, here the project's
    // path.
    void load() {
        prompts_.choices = {path("tour.spi")};
        window_.load_project();
        ASSERT_TRUE(window_.loaded());
    }

    // Members are initialised in declaration order, so app_ exists before window_ below is built;
    // window_ also needs prompts_, which is declared before it.
    QApplication& app_ = application();  // before any widget
    fs::path dir_;
    widgets::RecordingPrompts prompts_;
    DirmendWindow window_{prompts_};
};

TEST_F(DirmendWindowTest, LoadShowsTheTextTheProjectAndEachKindsFolder) {
    EXPECT_EQ(window_.windowTitle(), "Velmora Virtual Tour Builder, Project Path Utility");
    // Before a project is loaded a kind button does nothing.
    window_.kind_button(PathKind::Panoramas)->click();
    EXPECT_TRUE(prompts_.chooser_titles.empty());

    load();
    EXPECT_EQ(prompts_.chooser_titles, std::vector<QString>{"Load Project"});
    EXPECT_EQ(window_.project_label()->text(), path("tour.spi"));
    // The editor's plain text has the loading tab and LF line ends; the CR LF endings belong to
    // the saved text.
    EXPECT_TRUE(window_.text_box()->toPlainText().contains("##QL_QLF \t= /pics/a/hall.jpg\n"));
    // Each folder comes from the first line of its kind that has a folder, so panoramas show
    // /pics/a and not /pics/b. Videos stay empty because no ##QL_AVI line exists.
    EXPECT_EQ(window_.folder_label(PathKind::Panoramas)->text(), "/pics/a");
    EXPECT_EQ(window_.folder_label(PathKind::Objects)->text(), "/objects");
    EXPECT_EQ(window_.folder_label(PathKind::Videos)->text(), "");
    for (const auto& k : kinds())
        EXPECT_EQ(window_.kind_button(k.kind)->text().toStdString(), k.button);
}

TEST_F(DirmendWindowTest, KindButtonMovesThePathsAndCancelChangesNothing) {
    load();
    // An empty choice stands for Cancel in the folder chooser.
    prompts_.choices = {QString()};
    window_.kind_button(PathKind::Panoramas)->click();
    EXPECT_EQ(window_.folder_label(PathKind::Panoramas)->text(), "/pics/a");

    prompts_.choices = {QString("/srv/pano")};
    window_.kind_button(PathKind::Panoramas)->click();
    EXPECT_EQ(prompts_.chooser_titles.back(), "Select folder");
    EXPECT_EQ(window_.folder_label(PathKind::Panoramas)->text(), "/srv/pano");
    const QString shown = window_.text_box()->toPlainText();
    // Both panoramas move, though they were in /pics/a and /pics/b, and the ##QL_SND line after
    // the first one is still there.
    EXPECT_TRUE(shown.contains("##QL_QLF \t= /srv/pano/hall.jpg\n##QL_SND"));
    EXPECT_TRUE(shown.contains("##QL_QLF \t= /srv/pano/garden.jpg\n"));
}

TEST_F(DirmendWindowTest, SaveAddsTheExtensionAndAsksBeforeReplacing) {
    load();
    prompts_.choices = {QString("/srv/pano")};
    window_.change_folder(PathKind::Panoramas);

    // "moved" gets ".spi" added, and no question is asked because that file does not exist yet.
    prompts_.choices = {path("moved")};
    window_.save_project();
    EXPECT_EQ(prompts_.chooser_titles.back(), "Save the Project [SPI/TXT]");
    EXPECT_TRUE(prompts_.questions.empty());
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].title, "Success");
    EXPECT_EQ(prompts_.messages[0].text, "The project saved");
    const std::string saved = slurp(dir_ / "moved.spi");
    EXPECT_NE(saved.find("##QL_QLF \t= /srv/pano/garden.jpg\r\n"), std::string::npos);
    // The file holds exactly the project text, with CR LF line ends.
    EXPECT_EQ(saved, window_.project_text()->text());

    // The file exists now: replaced only when the question is answered Yes.
    prompts_.answer = false;
    prompts_.choices = {path("tour.spi")};
    window_.save_project();
    ASSERT_EQ(prompts_.questions.size(), 1u);
    EXPECT_EQ(prompts_.questions[0].title, "Save File");
    EXPECT_EQ(prompts_.questions[0].text, "Replace existing copy of " + path("tour.spi"));
    EXPECT_EQ(slurp(dir_ / "tour.spi"), kProject);
    prompts_.answer = true;
    prompts_.choices = {path("tour.spi")};
    window_.save_project();
    // After Yes, tour.spi holds the same bytes as moved.spi.
    EXPECT_EQ(slurp(dir_ / "tour.spi"), saved);
}

TEST_F(DirmendWindowTest, UnreadableProjectIsReportedAndNothingIsLoaded) {
    // A path that cannot be read gives one error box and leaves loaded() false.
    prompts_.choices = {path("missing.spi")};
    window_.load_project();
    EXPECT_FALSE(window_.loaded());
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].title, "Error");
    EXPECT_EQ(prompts_.messages[0].icon, MessageIcon::Error);
}

TEST_F(DirmendWindowTest, HelpShowsTheFourSteps) {
    window_.show_help();
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].title, "Help");
    EXPECT_EQ(prompts_.messages[0].text,
              "1. Load any Project file\n2. Choose and change any path for panoramas, sounds, etc.\n"
              "3. Check a result\n4. Save the Project");
}

// The colour of the character at `column` of the line starting with `start`.
QColor colour_at(QPlainTextEdit* box, const QString& start, int column) {
    // Takes the first block whose text starts with `start`; a column that no format range covers
    // counts as black, and a missing line gives an invalid QColor.
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        if (!b.text().startsWith(start)) continue;
        for (const auto& range : b.layout()->formats())
            if (column >= range.start && column < range.start + range.length) return range.format.foreground().color();
        return Qt::black;
    }
    return QColor();
}

TEST_F(DirmendWindowTest, TextIsColouredByKind) {
    load();
    QPlainTextEdit* box = window_.text_box();
    // Column 8 of the object line is just past the eight-character key. Column 14 of the ##QL_MOV0
    // line is the first "|" after " \t= 0", and column 14 of ##QL_QLF falls inside the path.
    EXPECT_EQ(colour_at(box, ";QL_KTX", 1), QColor(255, 0, 0));
    EXPECT_EQ(colour_at(box, "##QL_QLF", 0), QColor(0, 0, 255));
    EXPECT_EQ(colour_at(box, "##QL_OBJ0", 8), QColor(255, 0, 255));
    EXPECT_EQ(colour_at(box, "##QL_MOV0", 3), QColor(255, 0, 0));
    EXPECT_EQ(colour_at(box, "##QL_MOV0", 14), QColor(0, 128, 0));  // "|"
    EXPECT_EQ(colour_at(box, "##QL_QLF", 14), Qt::black);           // the path
}

}  // namespace
}  // namespace tour::pathutil
