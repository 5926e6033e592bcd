// The "Check project" list driven offscreen: its rows, the summary, a
// double click that chooses a panorama, and "Check again".
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "builder/app/check_dialog.h"

namespace tour::builder {
namespace {

using check::CheckEntry;
using check::CheckReport;
using check::Severity;

// Never destroyed: the pointing device QTest makes outlives every static.
QApplication& application() {
    static int argc = 1;
    static char name[] = "check_dialog_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

CheckReport two_problems() {
    return {{{Severity::kError, 0, "", "background sound 1 not found: /t/music.mp3"},
             {Severity::kWarning, 3, "garden", "no hot spot, way or map point leads here from panorama 1"}}};
}

// As a user does it: the first click selects, the second is the double click.
void double_click(QTreeWidget* list, int row) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

class CheckDialogTest : public ::testing::Test {
protected:
    void SetUp() override { application(); }
};

TEST_F(CheckDialogTest, ListsEveryEntry) {
    CheckDialog dialog([] { return two_problems(); });
    EXPECT_EQ(dialog.windowTitle(), "Check project");
    EXPECT_EQ(dialog.summary(), "1 error, 1 warning: the compile or the tour would fail.");
    QTreeWidget* list = dialog.list();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Error");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Project");
    EXPECT_EQ(list->topLevelItem(0)->text(2), "background sound 1 not found: /t/music.mp3");
    EXPECT_EQ(list->topLevelItem(1)->text(0), "Warning");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "3  garden");
}

TEST_F(CheckDialogTest, DoubleClickChoosesThePanoramaOfTheRow) {
    CheckDialog dialog([] { return two_problems(); });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    std::vector<int> chosen;
    QObject::connect(&dialog, &CheckDialog::panorama_chosen, [&](int n) { chosen.push_back(n); });
    double_click(dialog.list(), 1);
    double_click(dialog.list(), 0);  // the project as a whole: no panorama to select
    EXPECT_EQ(chosen, std::vector<int>{3});
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(CheckDialogTest, CheckAgainShowsTheNewState) {
    int runs = 0;
    CheckDialog dialog([&] { return ++runs == 1 ? two_problems() : CheckReport{}; });
    EXPECT_EQ(dialog.list()->topLevelItemCount(), 2);
    QPushButton* again = nullptr;
    for (auto* b : dialog.findChildren<QPushButton*>())
        if (b->text() == "Check again") again = b;
    ASSERT_NE(again, nullptr);
    again->click();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(dialog.list()->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.summary(), "No problems found: the project is ready to compile.");
}

// What the author sees: kept as screenshots/check_dialog.png in the build
// folder; the error row carries a red sign, the warning row a yellow one.
TEST_F(CheckDialogTest, RowsShowTheirSign) {
    CheckDialog dialog([] { return two_problems(); });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage shot = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::filesystem::create_directories(std::filesystem::path(TOUR_BINARY_DIR) / "screenshots");
    shot.save(QString(TOUR_BINARY_DIR) + "/screenshots/check_dialog.png");
    auto count = [&](int row, auto test) {
        QTreeWidget* list = dialog.list();
        QRect r = list->visualItemRect(list->topLevelItem(row));
        r.setWidth(list->columnWidth(0));
        r.translate(list->viewport()->mapTo(&dialog, QPoint(0, 0)));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (test(QColor(shot.pixel(x, y)))) ++n;
        return n;
    };
    auto red = [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
    auto yellow = [](QColor c) { return c.red() > 180 && c.green() > 140 && c.blue() < 90; };
    EXPECT_GT(count(0, red), 20);
    EXPECT_EQ(count(0, yellow), 0);
    EXPECT_GT(count(1, yellow), 20);
}

}  // namespace
}  // namespace tour::builder
