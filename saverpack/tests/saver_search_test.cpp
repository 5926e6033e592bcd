/*
 * Tests the saver search. search_savers walks a folder tree, matching file names against a
 * wildcard pattern without regard to case. It yields tab-separated entries of name, folder,
 * right-aligned grouped size and modification time, together with a count, a total size and a
 * cancelled flag. Callbacks report each folder entered and every twentieth find, and ask whether
 * to go on. The helpers for sorting entries by a column, grouping numbers, the summary line and
 * pattern matching are checked on fixed inputs.
 */
#include "saverpack/saver_search.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <ctime>

#include "saver_files.h"

namespace tour::saverpack {
namespace {

using namespace testing;

class SaverSearch : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed locale and UTC make the time column the same on every machine: 1741370709 is
        // 20154 days plus 65109 seconds after the epoch, shown as 03/07/25  18:05.
        std::setlocale(LC_TIME, "C");
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    // A file of `size` bytes modified at `when`.
    void file(const std::string& name, std::size_t size, std::time_t when = 1741370709) {
        write_bytes(dir / name, pattern_bytes(size, 1));
        struct timespec times[2] = {{when, 0}, {when, 0}};
        ::utimensat(AT_FDCWD, (dir / name).c_str(), times, 0);
    }
    ScratchFolder dir;
};

TEST_F(SaverSearch, FindsMatchingFilesInEachFolderBeforeItsSubfolders) {
    file("tours/b/Deep.SCR", 30'000);
    file("tours/harbour.scr", 1'234'567);
    file("tours/a.SCR", 5);
    file("tours/notes.txt", 10);
    file("tours/b/c/readme.scr.txt", 10);
    // This link back to tours would loop if followed; neither it nor anything beneath it shows up
    // in the entries or the entered folders.
    fs::create_directory_symlink(dir / "tours", dir / "tours/b/loop");  // not followed
    fs::create_symlink(dir / "tours/a.SCR", dir / "tours/b/linked.scr"); // a link to a file counts

    std::vector<std::string> entered;
    SearchCallbacks cb;
    cb.entering = [&](const std::string& f) { entered.push_back(f); };
    const std::string top = (dir / "tours").string();
    // Doubled trailing slashes are reduced to one in each reported folder.
    SearchResult r = search_savers(top + "//", "*.SCR", cb);

    const std::string when = "03/07/25  18:05";
    // A folder's files come before its subfolders, and the size column is right-aligned to 15
    // characters: 5 becomes 14 spaces and "5".
    EXPECT_EQ(r.entries, (std::vector<std::string>{
                             "a.SCR\t" + top + "/\t              5\t" + when,
                             "harbour.scr\t" + top + "/\t      1,234,567\t" + when,
                             "Deep.SCR\t" + top + "/b/\t         30,000\t" + when,
                             "linked.scr\t" + top + "/b/\t              5\t" + when,
                         }));
    EXPECT_EQ(r.count, 4u);
    EXPECT_EQ(r.total_size, 5u + 1'234'567u + 30'000u + 5u);
    EXPECT_FALSE(r.cancelled);
    // Each folder is reported with a trailing slash, including b/c, which holds no match.
    EXPECT_EQ(entered, (std::vector<std::string>{top + "/", top + "/b/", top + "/b/c/"}));
    // entry_path joins the folder field and the name field back into the file's path.
    EXPECT_EQ(entry_path(r.entries[2]), dir / "tours/b/Deep.SCR");
}

TEST_F(SaverSearch, GrowsTwoHundredEntriesAtATimeAndReportsEveryTwentieth) {
    for (int i = 0; i < 205; ++i) file("many/s" + std::to_string(1000 + i) + ".scr", 1);
    int reports = 0;
    SearchCallbacks cb;
    cb.found_twenty = [&](const SearchResult& so_far) {
        ++reports;
        EXPECT_EQ(so_far.count % 20, 0u);
        EXPECT_EQ(so_far.entries.capacity() % 200, 0u);
    };
    SearchResult r = search_savers((dir / "many").string(), "*.scr", cb);
    EXPECT_EQ(r.count, 205u);
    // Capacity grows 200 at a time, so 205 entries leave 400. found_twenty fires at 20, 40, ...
    // 200, ten times, because the last 5 files never reach 220.
    EXPECT_EQ(r.entries.capacity(), 400u);
    EXPECT_EQ(reports, 10);
}

TEST_F(SaverSearch, StopsAtTheNextFileWhenTold) {
    for (int i = 0; i < 50; ++i) file("stop/s" + std::to_string(10 + i) + ".scr", 1);
    int asked = 0;
    SearchCallbacks cb;
    cb.keep_going = [&] { return ++asked < 6; };
    SearchResult r = search_savers((dir / "stop").string(), "*.scr", cb);
    EXPECT_TRUE(r.cancelled);
    // asked 1 comes before the folder and asks 2 to 5 before files 1 to 4. Ask 6 returns false
    // before the fifth file, so 4 are counted.
    EXPECT_EQ(r.count, 4u);  // one ask before the folder, then one before each file
}

TEST_F(SaverSearch, UnreadableAndMissingFoldersAreSkipped) {
    file("skip/open/x.scr", 1);
    file("skip/shut/y.scr", 1);
    ::chmod((dir / "skip/shut").c_str(), 0);
    SearchResult r = search_savers((dir / "skip").string(), "*.scr");
    ::chmod((dir / "skip/shut").c_str(), 0755);
    EXPECT_EQ(r.count, ::geteuid() == 0 ? 2u : 1u);  // root reads every folder
    EXPECT_EQ(search_savers((dir / "no such folder").string(), "*.scr").count, 0u);
}

TEST(SaverEntries, SortByTheTextOfAColumn) {
    std::vector<std::string> e = {
        "b.scr\t/x/\t" + size_text(900) + "\t01/01/25  10:00",
        "a.scr\t/y/\t" + size_text(10'000) + "\t01/02/25  10:00",
        "c.scr\t/w/\t" + size_text(20) + "\t12/31/24  10:00",
    };
    auto names = [&] {
        std::string out;
        for (const auto& x : e) out += std::string(entry_field(x, Column::Name)).substr(0, 1);
        return out;
    };
    sort_entries(e, Column::Name, true);
    EXPECT_EQ(names(), "abc");
    sort_entries(e, Column::Name, false);
    EXPECT_EQ(names(), "cba");
    // Sizes are padded to one width, so comparing their text gives the numeric order: 20 < 900 <
    // 10,000 gives c, b, a.
    sort_entries(e, Column::Size, true);  // the right-aligned text orders by value
    EXPECT_EQ(names(), "cba");
    // The folders /w/ < /x/ < /y/ give the same order, c, b, a.
    sort_entries(e, Column::Folder, true);
    EXPECT_EQ(names(), "cba");
    // A line without tabs has an empty field for every later column.
    EXPECT_EQ(entry_field("only", Column::Size), "");
}

TEST(SaverEntries, NumbersAndSummary) {
    const struct {
        std::uint64_t n;
        const char* grouped;
    } cases[] = {{0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"},
                 {18446744073709551615ull, "18,446,744,073,709,551,615"}};
    for (const auto& c : cases) EXPECT_EQ(grouped(c.n), c.grouped);
    EXPECT_EQ(size_text(1234), "          1,234");
    // A size longer than 15 characters is not cut: this one takes 19.
    EXPECT_EQ(size_text(123'456'789'012'345), "123,456,789,012,345");

    SearchResult none;
    EXPECT_EQ(search_summary(none, "*.SCR"), " 0 *.SCR in 0.000 sec. with a total size of 0 bytes.");
    SearchResult some;
    some.count = 3;
    some.total_size = 4'294'967'296;
    some.seconds = 1.23456;
    // Seconds are rounded to three decimals, so 1.23456 shows as 1.235, and the total is grouped
    // in threes.
    EXPECT_EQ(search_summary(some, "*.scr"), " 3 *.scr in 1.235 sec. with a total size of 4,294,967,296 bytes.");
    // The backslash and slashes at the end of the folder come out as a single slash.
    EXPECT_EQ(search_folder("/a/b\\//"), "/a/b/");
    EXPECT_TRUE(matches_pattern("*.SCR", "tour.scr"));
    EXPECT_TRUE(matches_pattern("t?ur.*", "TOUR.SCR"));
    // Matching ignores case, and * must cover the rest of the name exactly, so a trailing .bak
    // fails.
    EXPECT_FALSE(matches_pattern("*.SCR", "tour.scr.bak"));
}

}  // namespace
}  // namespace tour::saverpack
