#include "platform/thread_priority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tour::platform {

ThreadPriority lower_this_thread() {
    sched_param param{};
    param.sched_priority = 0;
    if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) == 0) return ThreadPriority::Idle;
    // On Linux a nice value belongs to the thread whose id is given.
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19) == 0) return ThreadPriority::Nice19;
    return ThreadPriority::Unchanged;
}

}  // namespace tour::platform
