// Opening below a folder: both the kernel's way and the segment walk keep
// every name and every planted link inside the folder.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <stdlib.h>
#include <unistd.h>

#include "platform/open_beneath.h"

namespace tour::platform {
namespace {

namespace fs = std::filesystem;

// The parameter picks the way of opening: false uses open_beneath, true uses open_beneath_by_walk.
class OpenBeneath : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/beneath-XXXXXX";
        // mkdtemp fills in the pattern in place; the result is copied into a path while the
        // pattern still lives.
        base = ::mkdtemp(pattern);
        fs::create_directories(base / "root" / "a" / "b");
        fs::create_directories(base / "outside");
        fs::create_directory_symlink(base / "outside", base / "root" / "link");
        // This link points outside the root to a file that does not yet exist, so following it
        // would create that file.
        fs::create_symlink(base / "outside" / "f", base / "root" / "a" / "leaf");
        // A relative link that stays inside the root is refused as well, so any link met on the
        // way is refused, not just the ones that escape.
        fs::create_directory_symlink("b", base / "root" / "a" / "inner");
        root = ::open((base / "root").c_str(), O_RDONLY | O_DIRECTORY);
    }
    void TearDown() override {
        ::close(root);
        fs::remove_all(base);
    }
    // Returns 0 when the open succeeded, else the errno that the failed open left behind.
    int open_file(const char* name) {
        constexpr int flags = O_WRONLY | O_CREAT | O_TRUNC;
        int fd = GetParam() ? open_beneath_by_walk(root, name, flags, 0644)
                            : open_beneath(root, name, flags, 0644);
        if (fd >= 0) ::close(fd);
        return fd >= 0 ? 0 : errno;
    }
    fs::path base;
    int root = -1;
};

TEST_P(OpenBeneath, StaysInsideTheFolder) {
    struct Case { const char* name; int error; };
    // Climbing above the root with ".." and absolute names give EXDEV, while names that reach a
    // planted link give ELOOP.
    for (Case c : {Case{"a/b/new.txt", 0}, {"top.txt", 0}, {"../escape.txt", EXDEV},
                   {"a/../../escape.txt", EXDEV}, {"/tmp/escape.txt", EXDEV},
                   {"link/escape.txt", ELOOP}, {"a/leaf", ELOOP}, {"a/inner/x.txt", ELOOP}}) {
        EXPECT_EQ(open_file(c.name), c.error) << c.name;
    }
    EXPECT_TRUE(fs::exists(base / "root" / "a" / "b" / "new.txt"));
    // The empty outside folder shows that no link was followed to create a file there.
    EXPECT_TRUE(fs::is_empty(base / "outside"));
    EXPECT_FALSE(fs::exists(base / "escape.txt"));
    EXPECT_FALSE(fs::exists("/tmp/escape.txt"));
}

// Each test runs once with the kernel's way and once with the segment walk.
INSTANTIATE_TEST_SUITE_P(KernelAndWalk, OpenBeneath, ::testing::Values(false, true));

TEST(MakeFolderBeneath, CreatesOnceAndRefusesLinks) {
    char pattern[] = "/tmp/beneath-XXXXXX";
    fs::path base = ::mkdtemp(pattern);
    fs::create_directory_symlink("/tmp", base / "link");
    int root = ::open(base.c_str(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < 2; ++i) {
        // A second call on the folder that now exists still returns a descriptor.
        int fd = make_folder_beneath(root, "OBJ");
        EXPECT_GE(fd, 0);
        ::close(fd);
    }
    EXPECT_TRUE(fs::is_directory(base / "OBJ"));
    // A link is refused with ELOOP even though its target is an existing directory.
    EXPECT_EQ(make_folder_beneath(root, "link"), -1);
    EXPECT_EQ(errno, ELOOP);
    ::close(root);
    fs::remove_all(base);
}

}  // namespace
}  // namespace tour::platform
