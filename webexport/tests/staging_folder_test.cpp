/*
 * Tests StagingFolder, which hands out a scratch folder beside the target. On commit it moves the
 * scratch folder's contents into the target; if the object is destroyed without a commit, it
 * deletes the scratch folder.
 */
#include "webexport/staging_folder.h"

#include <gtest/gtest.h>

#include "webexport/tests/export_fixture.h"

namespace tour::webexport {
namespace {

namespace fs = std::filesystem;

TEST(StagingFolder, NewTargetIsRenamedIntoPlace) {
    testing::ExportFixture f(0);
    fs::path staged;
    {
        StagingFolder s(f.target);
        ASSERT_TRUE(s.ok()) << s.error();
        staged = s.path();
        // The scratch folder is a sibling of the target, not a folder inside it.
        EXPECT_EQ(staged.parent_path(), f.target.parent_path());
        testing::write_text(s.path() / "a.txt", "new");
        ASSERT_TRUE(s.commit()) << s.error();
    }
    // After commit the scratch folder is gone, and a target that did not exist before now holds
    // the staged files.
    EXPECT_FALSE(fs::exists(staged));
    EXPECT_EQ(testing::read_text(f.target / "a.txt"), "new");
}

TEST(StagingFolder, ExistingFilesAreReplacedOrKept) {
    testing::ExportFixture f(0);
    testing::write_text(f.target / "a.txt", "old");
    testing::write_text(f.target / "sub" / "keep.txt", "kept");
    fs::create_symlink("/etc/hostname", f.target / "link");
    {
        StagingFolder s(f.target);
        testing::write_text(s.path() / "a.txt", "new");
        testing::write_text(s.path() / "sub" / "b.txt", "b");
        // Committing over an existing target merges the two. A staged file replaces its namesake,
        // while files and symlinks that were not staged stay as they were.
        ASSERT_TRUE(s.commit()) << s.error();
    }
    EXPECT_EQ(testing::read_text(f.target / "a.txt"), "new");
    EXPECT_EQ(testing::read_text(f.target / "sub" / "keep.txt"), "kept");
    EXPECT_EQ(testing::read_text(f.target / "sub" / "b.txt"), "b");
    EXPECT_TRUE(fs::is_symlink(f.target / "link"));
}

TEST(StagingFolder, AbandonedStagingLeavesNothing) {
    testing::ExportFixture f(0);
    fs::path staged;
    {
        StagingFolder s(f.target);
        staged = s.path();
        testing::write_text(s.path() / "a.txt", "x");
    }
    EXPECT_FALSE(fs::exists(staged));
    EXPECT_FALSE(fs::exists(f.target));
    testing::write_text(f.target, "a file");
    StagingFolder s(f.target);
    // A target that is a plain file cannot take the staged tree, so commit fails and the file's
    // text is unchanged.
    EXPECT_FALSE(s.commit());
    EXPECT_EQ(testing::read_text(f.target), "a file");
}

}  // namespace
}  // namespace tour::webexport
