// saverpack's window driven through its buttons, with answered prompts.
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "saver_files.h"
#include "saverpack/app/saver_list_model.h"
#include "saverpack/app/saverpack_window.h"
#include "widgets/recording_prompts.h"

namespace tour::saverpack {
namespace {

using namespace testing;

// One QApplication is shared by every test in this binary, created on the first call, because Qt
// allows a single instance per process.
QApplication& application() {
    static int argc = 1;
    static char name[] = "saverpack_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

class SaverpackWindowTest : public ::testing::Test {
protected:
    // Three savers, one in a subfolder and one with an upper-case extension; their sizes add up to
    // 30,000 + 900 + 25,000 = 55,900, the total the summary line must report.
    void SetUp() override {
        write_bytes(dir / "tours/b.scr", pattern_bytes(30'000, 1));
        write_bytes(dir / "tours/a.SCR", pattern_bytes(900, 2));
        write_bytes(dir / "tours/sub/c.scr", pattern_bytes(25'000, 3));
        window_.folder_field()->setText(QString::fromStdString((dir / "tours").string()));
    }
    QString name_at(int row) const { return window_.model()->index(row, 0).data().toString(); }
    QString path(const char* name) const { return QString::fromStdString((dir / name).string()); }
    // ClearAndSelect with Rows replaces any earlier selection with the whole given row.
    void select(int row) {
        window_.list()->selectionModel()->select(window_.model()->index(row, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // Members are built in declaration order, so the QApplication exists before any widget;
    // window_ comes last because it needs stub_ and prompts_ built.
    QApplication& app_ = application();
    ScratchFolder dir;
    widgets::RecordingPrompts prompts_;
    const std::vector<std::uint8_t> stub_ = pattern_bytes(2000, 7);
    SaverpackWindow window_{stub_, prompts_};
};

TEST_F(SaverpackWindowTest, SearchFillsTheListAndTheStatusLines) {
    EXPECT_EQ(window_.windowTitle(), "Velmora Virtual Tour Builder, Screen Saver Setup Converter");
    EXPECT_EQ(window_.pattern_field()->text(), "*.SCR");
    window_.search();
    ASSERT_EQ(window_.model()->rowCount(), 3);
    EXPECT_EQ(name_at(0), "a.SCR");
    // The folder column ends in a slash after the folder path.
    EXPECT_EQ(window_.model()->index(0, 1).data().toString(), path("tours") + "/");
    EXPECT_EQ(window_.model()->index(1, 2).data().toString(), "30,000");
    EXPECT_EQ(window_.status_line()->text(), "Found: 3");
    EXPECT_TRUE(window_.summary_line()->text().startsWith(" 3 *.SCR in "));
    EXPECT_TRUE(window_.summary_line()->text().endsWith(" sec. with a total size of 55,900 bytes."));
    EXPECT_EQ(window_.search_button()->text(), "&Search");

    // Header clicks sort by the column, the direction alternating.
    window_.list()->horizontalHeader()->sectionClicked(2);
    // The first click sorts by size ascending: a.SCR (900) first, c.scr (25,000) in the middle,
    // b.scr (30,000) last.
    EXPECT_EQ(name_at(0), "a.SCR");
    EXPECT_EQ(name_at(2), "b.scr");
    // A second click on the same column reverses the order, so the largest comes first.
    window_.list()->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(name_at(0), "b.scr");
    window_.list()->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(name_at(0), "a.SCR");
}

TEST_F(SaverpackWindowTest, CancelAsksAndStopsTheSearch) {
    // Sixty more one-byte savers make the search long enough to be interrupted; a full run would
    // list 63 rows.
    for (int i = 0; i < 60; ++i) write_bytes(dir / ("tours/many/s" + std::to_string(100 + i) + ".scr"), {1});
    bool others_disabled = false;
    QString during;
    // A zero-delay timer fires at the first event processing inside the search, so the lambda sees
    // the window mid-search and the second search() call acts as Cancel.
    QTimer::singleShot(0, [&] {
        during = window_.search_button()->text();
        // The flag starts true and is cleared when any button other than Search is found still
        // enabled.
        others_disabled = !window_.findChild<QPushButton*>() || true;
        for (auto* b : window_.findChildren<QPushButton*>())
            if (b != window_.search_button() && b->isEnabled()) others_disabled = false;
        window_.search();  // the button reads "&Cancel" now
    });
    window_.search();
    EXPECT_EQ(during, "&Cancel");
    EXPECT_TRUE(others_disabled);
    ASSERT_EQ(prompts_.questions.size(), 1u);
    EXPECT_EQ(prompts_.questions[0].title, "ScreenSaver *.SCR FindFile");
    EXPECT_EQ(prompts_.questions[0].text, "Abort the search?");
    // Fewer than 63 rows shows the search stopped before visiting every file.
    EXPECT_LT(window_.model()->rowCount(), 63);
    EXPECT_FALSE(window_.searching());
    for (auto* b : window_.findChildren<QPushButton*>()) EXPECT_TRUE(b->isEnabled());
}

TEST_F(SaverpackWindowTest, MakeWritesTheSetupOfTheSelectedSaver) {
    window_.search();
    // With no row selected, make_setup shows one message and opens no file chooser.
    window_.make_setup();  // nothing selected
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_TRUE(prompts_.chooser_titles.empty());

    select(1);  // b.scr
    // The queued choice has no extension; the window adds ".exe", which is why Setup.exe is read
    // back below.
    prompts_.choices = {path("Setup")};
    window_.make_setup();
    EXPECT_EQ(prompts_.chooser_titles.back(), "Save [PE/EXE]");
    ASSERT_EQ(prompts_.messages.size(), 2u);
    EXPECT_EQ(prompts_.messages[1].title, "Screen Saver Setup");
    EXPECT_TRUE(prompts_.messages[1].text.startsWith("Compile succeeded at "));
    // The expected output is the stub, then the 12-byte marker, then the selected saver's bytes;
    // the marker is split into two literals.
    const auto expected = joined(joined(stub_, "$QL_FILE" + std::string("DATA")), pattern_bytes(30'000, 1));
    EXPECT_EQ(read_bytes(dir / "Setup.exe"), expected);

    // "Setup" again: the question names the file that would be replaced.
    prompts_.answer = false;
    select(0);
    prompts_.choices = {path("Setup")};
    window_.make_setup();
    ASSERT_EQ(prompts_.questions.size(), 1u);
    EXPECT_EQ(prompts_.questions[0].title, "Save File");
    EXPECT_EQ(prompts_.questions[0].text, "Replace existing copy of " + path("Setup.exe") + " ?");
    EXPECT_EQ(read_bytes(dir / "Setup.exe"), expected);
}

TEST_F(SaverpackWindowTest, HelpAndAbout) {
    window_.show_help();
    window_.show_about();
    ASSERT_EQ(prompts_.messages.size(), 2u);
    EXPECT_EQ(prompts_.messages[0].title, "Quick help...");
    // QString(48, '_') is the underscore rule that separates the two halves of the help text.
    EXPECT_EQ(prompts_.messages[0].text,
              "Double-click on a search result to view the file.\n"
              "Sort columns by clicking on the ListView headers.\n" +
                  QString(48, '_') +
                  "\nSelect any ScreenSaver (*.SCR) file and press the button:\n"
                  "<Make Screen Saver Setup> for making Screen Saver Setup file.\n"
                  "Save it in any folder.");
    EXPECT_TRUE(prompts_.messages[1].text.contains("v8.00"));
}

}  // namespace
}  // namespace tour::saverpack
