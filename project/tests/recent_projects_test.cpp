/*
 * Tests of the recent-projects list. Adding keeps the newest path first, drops repeats and caps
 * the list at seven. The byte form is seven 256-byte slots padded with spaces, and load and save
 * run in a temporary folder named after the process id.
 */
#include "project/recent_projects.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

namespace tour::project {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentProjects, KeepsSevenMostRecentFirstWithoutDuplicates) {
    RecentProjects list;
    // Eight adds into seven places push out the first path, p1, so the list runs from p8 down to
    // p2.
    for (int i = 1; i <= 8; ++i) list.add("/t/p" + std::to_string(i) + ".spi");
    EXPECT_EQ(list.paths(), (Paths{"/t/p8.spi", "/t/p7.spi", "/t/p6.spi", "/t/p5.spi", "/t/p4.spi",
                                   "/t/p3.spi", "/t/p2.spi"}));
    // Re-adding a listed path moves it to the front instead of adding a second copy, so the size
    // stays seven.
    list.add("/t/p4.spi");
    EXPECT_EQ(list.paths().front(), "/t/p4.spi");
    EXPECT_EQ(std::count(list.paths().begin(), list.paths().end(), "/t/p4.spi"), 1);
    EXPECT_EQ(list.paths().size(), 7u);
    list.add("");
    EXPECT_EQ(list.paths().size(), 7u);
}

TEST(RecentProjects, FileOfSevenSlotsOf256Bytes) {
    RecentProjects list;
    list.add("/t/b.spi");
    list.add("/t/a.spi");
    list.add(std::string(300, 'x'));  // too long for a slot: not listed
    list.add(std::string(256, 'x'));
    std::string bytes = list.bytes();
    // 7 slots of 256 bytes make 1792 bytes, however few paths are listed.
    ASSERT_EQ(bytes.size(), 1792u);
    EXPECT_EQ(list.paths().size(), 3u);
    EXPECT_EQ(bytes.substr(0, 256), std::string(256, 'x'));
    // A shorter path is padded with spaces to fill its slot.
    EXPECT_EQ(bytes.substr(256, 9), "/t/a.spi ");
    EXPECT_EQ(bytes.substr(1536), std::string(256, ' '));
    EXPECT_EQ(RecentProjects::from_bytes(bytes).paths(), list.paths());

    struct Case {
        std::string bytes;
        Paths paths;
    } cases[] = {
        {"", {}},
        {"/t/short.spi", {"/t/short.spi"}},                                   // a short file
        {std::string(256, '\0') + "/t/second.spi", {"/t/second.spi"}},        // an empty first slot
        {"/t/a.spi\r\ngarbage" + std::string(248, ' ') + "/t/a.spi", {"/t/a.spi"}},
        {std::string(1792, ' ') + "/t/beyond.spi", {}},
    };
    // The cases cover empty input, a file shorter than one slot, a NUL-filled first slot that is
    // skipped, and a path lying past byte 1792 that is never read.
    for (const auto& c : cases) EXPECT_EQ(RecentProjects::from_bytes(c.bytes).paths(), c.paths);
}

TEST(RecentProjects, LoadAndSave) {
    auto dir = std::filesystem::temp_directory_path() / ("recent_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    RecentProjects list;
    list.add("/t/a.spi");
    // save returns an empty string on success and a non-empty one on failure, as the later save
    // into a missing folder shows.
    ASSERT_EQ(list.save(dir / "ql_ktx.spm"), "");
    EXPECT_EQ(std::filesystem::file_size(dir / "ql_ktx.spm"), 1792u);
    EXPECT_EQ(RecentProjects::load(dir / "ql_ktx.spm").paths(), list.paths());
    // A missing file loads as an empty list rather than failing.
    EXPECT_TRUE(RecentProjects::load(dir / "missing.spm").paths().empty());
    EXPECT_NE(list.save(dir / "no" / "ql_ktx.spm"), "");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tour::project
