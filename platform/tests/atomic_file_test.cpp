/*
 * Tests AtomicFile and write_file_atomically in a temporary folder named after the process. A
 * commit must replace the target whole with the given mode, a write without commit must leave the
 * old content, and a target in a missing folder must yield a message. entries counts the folder's
 * contents to show that no temporary file is left behind.
 */
#include "platform/atomic_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps concurrent runs of this test from sharing a folder.
        dir = fs::temp_directory_path() / ("atomic_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    size_t entries() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    fs::path dir;
};

TEST_F(AtomicFileTest, ReplacesALongerFileCompletely) {
    auto target = dir / "out.txt";
    // The old content is longer than "new", so leftover bytes would show if the file were
    // overwritten in place.
    std::ofstream(target) << "a much longer previous content";
    {
        tour::platform::AtomicFile f(target);
        ASSERT_TRUE(f.write(std::string_view("new")));
        ASSERT_TRUE(f.commit(0755));
    }
    EXPECT_EQ(slurp(target), "new");
    // One entry: the target alone, with no temporary file left beside it.
    EXPECT_EQ(entries(), 1u);
    struct stat st{};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask keeps only the permission bits of st_mode.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
}

TEST_F(AtomicFileTest, AbandonedWriteLeavesThePreviousFile) {
    auto target = dir / "keep.txt";
    std::ofstream(target) << "previous";
    {
        tour::platform::AtomicFile f(target);
        ASSERT_TRUE(f.write(std::string_view("half")));
        // no commit: an operation that failed half way
    }
    EXPECT_EQ(slurp(target), "previous");
    // The abandoned write must also remove its temporary file, leaving one entry.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, UncreatableTargetReportsWhy) {
    // Two folders on the way are missing, and the data is empty.
    auto err = tour::platform::write_file_atomically(dir / "no" / "such" / "x.bin", {});
    EXPECT_NE(err.find("cannot create"), std::string::npos) << err;
}

}  // namespace
