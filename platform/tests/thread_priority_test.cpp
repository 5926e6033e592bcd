/*
 * Checks that lower_this_thread changes only the thread that calls it: a new thread lowers itself
 * and reads back its own policy and nice value, and the main thread's values must stay as they
 * were.
 */
#include "platform/thread_priority.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace tour::platform {
namespace {

TEST(ThreadPriority, LowersTheCallingThreadOnly) {
    const int policyBefore = sched_getscheduler(0);
    // gettid is used because on Linux a nice value applies to the thread whose id is given.
    const int niceBefore = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    ThreadPriority got = ThreadPriority::Unchanged;
    // The starting values are ones the thread's own readings would overwrite.
    int policy = -1, nice = -100;
    // join comes before any of the captured values are read, so the reads do not race with the
    // thread.
    std::thread([&] {
        got = lower_this_thread();
        policy = sched_getscheduler(0);
        nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    }).join();
    // The result decides which check applies: the idle class shows in the policy, the fallback in
    // nice 19.
    if (got == ThreadPriority::Idle) EXPECT_EQ(policy, SCHED_IDLE);
    else EXPECT_EQ(nice, 19);
    EXPECT_NE(got, ThreadPriority::Unchanged);
    EXPECT_EQ(sched_getscheduler(0), policyBefore);
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), niceBefore);
}

}  // namespace
}  // namespace tour::platform
