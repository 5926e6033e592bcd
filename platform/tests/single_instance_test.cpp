/*
 * Checks SingleInstanceLock, which holds a lock file named after the program inside a given
 * folder. acquire reports Acquired, HeldElsewhere while another holder has the same name, or
 * Unavailable when no lock file can be made. release, or the destructor, frees the name for the
 * next caller.
 */
#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace tour::platform {
namespace {

using Result = SingleInstanceLock::Result;

// The process id and the leaf keep the folders of different tests and runs apart.
std::filesystem::path scratch(const char* leaf) {
    auto dir = std::filesystem::temp_directory_path() /
               ("single_instance_" + std::to_string(::getpid()) + "_" + leaf);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(SingleInstanceLock, TheSecondHolderIsRefusedUntilTheFirstReleases) {
    const auto dir = scratch("a");
    const char* name = "QL inc. KTX comby viewer 0FSAD0075";
    // Spaces in the name become underscores, dots stay, and ".lock" is added.
    EXPECT_EQ(SingleInstanceLock::lock_path(name, dir).filename(),
              "QL_inc._KTX_comby_viewer_0FSAD0075.lock");
    SingleInstanceLock first, second, other;
    EXPECT_EQ(first.acquire(name, dir), Result::Acquired);
    // A second object in the same process is refused too, so the lock belongs to the object, not
    // to the process.
    EXPECT_EQ(second.acquire(name, dir), Result::HeldElsewhere);
    // Different names lock on their own.
    EXPECT_EQ(other.acquire("another tour", dir), Result::Acquired);
    first.release();
    // An object that was refused can try again and succeed once the holder has released.
    EXPECT_EQ(second.acquire(name, dir), Result::Acquired);
    {
        SingleInstanceLock scoped;
        EXPECT_EQ(scoped.acquire("scoped", dir), Result::Acquired);
    }
    // An object that was released can take a different name.
    EXPECT_EQ(first.acquire("scoped", dir), Result::Acquired);  // released by the destructor
    std::filesystem::remove_all(dir);
}

TEST(SingleInstanceLock, AnUnwritableFolderIsReportedNotMistakenForAnotherCopy) {
    SingleInstanceLock lock;
    // A folder that does not exist gives Unavailable, so a caller does not take a failure to lock
    // for a copy already running.
    EXPECT_EQ(lock.acquire("x", "/nonexistent/folder/for/locks"), Result::Unavailable);
}

}  // namespace
}  // namespace tour::platform
